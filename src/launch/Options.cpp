/*
 * Turns the command line into Options and runs a program with them. declare() ties each option to
 * a parser that checks its text and throws UsageError with the expected form. runProgram() calls
 * the parsers through CLI11, starts the program, and turns exceptions from either into a message
 * and an exit status.
 */
#include "launch/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/storage/Files.h"

namespace glim {
namespace {

Options::Server parseServer(const std::string& text) {
    char host[256];
    int tcpPort = 0, httpPort = 0, used = 0;
    // %n stores the length read only if everything before it matched, so comparing it with the
    // text's size rejects both a partial match and trailing text: "host:7000:8080" gives 14 of 14,
    // "host:7000:8080x" 14 of 15. Empty text gives 0 of 0 and fails on the ports, which are still
    // 0. The width of 255 leaves room in host for the closing null.
    std::sscanf(text.c_str(), "%255[^:]:%6d:%6d%n", host, &tcpPort, &httpPort, &used);
    if (used != std::ssize(text) || std::min(tcpPort, httpPort) < 1 || std::max(tcpPort, httpPort) > 65535) {
        throw UsageError("--server takes HOST:TCP_PORT:HTTP_PORT");
    }
    return {host, tcpPort, httpPort};
}

Size parseSize(const std::string& text) {
    int width = 0, height = 0, used = 0;
    std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &used);
    // Height needs no upper limit of its own: it must be less than the width, which stops at 8192.
    if (used != std::ssize(text) || height < 180 || width > 8192 || width <= height) {
        throw UsageError("--size takes a landscape WIDTHxHEIGHT, such as 1136x640");
    }
    return {width, height};
}

Seconds parseFrame(const std::string& text) {
    double seconds = 0;
    int used = 0;
    // %lf also reads "nan", for which every comparison is false; the negated range test below
    // therefore rejects it, where testing for too small or too large would let it pass.
    std::sscanf(text.c_str(), "%lf%n", &seconds, &used);
    // Wheels and count-ups step per frame, and the game never steps more than a tenth of a second at once.
    if (used != std::ssize(text) || !(seconds >= 0.001 && seconds <= 0.1)) {
        throw UsageError("--frame takes the seconds of one frame, from 0.001 to 0.1, such as 0.0333");
    }
    return Seconds(seconds);
}

Json readSettings(const std::string& file) {
    const auto text = readFile(file);
    if (!text) throw UsageError("cannot read " + file);
    const auto settings = Json::parse(*text);
    if (!settings || !settings->isObject()) throw UsageError(file + " does not hold a JSON object");
    return *settings;
}

void declare(CLI::App& command, Options& options) {
    // The callbacks keep references to options and run during parse(), so options must outlive the
    // parsing. What they throw passes through parse() to runProgram().
    const auto option = [&](const char* name, const char* type, const char* help, auto take) {
        command.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    option("--server", "HOST:TCP_PORT:HTTP_PORT",
           "Play on this server instead of the built-in practice server",
           [&](const std::string& text) { options.server = parseServer(text); });
    option("--config", "FILE", "JSON that overrides settings by their own names",
           [&](const std::string& file) { options.settings = readSettings(file); });
    option("--data-dir", "DIR", "Where the player, the settings and downloads are kept",
           [&](const std::string& folder) { options.dataDir = std::filesystem::absolute(folder); });
    option("--size", "WxH", "The window in pixels (1136x640; 1024x768 gives the tablet layout)",
           [&](const std::string& text) { options.pixels = parseSize(text); });
    option("--frame", "S", "Step the game's clock by S seconds a frame (the driver's wait too)",
           [&](const std::string& text) { options.frame = parseFrame(text); });
    // Stays empty when not given, which leaves the choice to seedOf() in Game.cpp.
    command.add_option("--seed", options.seed, "Practice: deal the same game every time")->type_name("N");
    command.add_flag("--unlock-all", options.unlockAll, "Practice: open every theme from level 1");
}

}  // namespace

int runProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<int(const Options&)>& program,
               const std::function<void(CLI::App&)>& declareOwn) {
    // Declared outside the try block because the handler for help still needs it.
    CLI::App command(description, name);
    try {
        Options options{.dataDir = defaultDataDir(name)};
        declare(command, options);
        if (declareOwn) declareOwn(command);
        command.parse(argc, argv);
        return program(options);
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing Success. That is a ParseError too, so it has to be
        // caught before the general handler, which would call it misuse and return 2.
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        const bool misuse =
            dynamic_cast<const CLI::ParseError*>(&error) || dynamic_cast<const UsageError*>(&error);
        return misuse ? 2 : EXIT_FAILURE;
    }
}

}  // namespace glim
