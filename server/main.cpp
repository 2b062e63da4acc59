// glimmerhall-server: the practice server on its own.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/core/Folders.h"
#include "platform/core/Random.h"
#include "server/PracticeServer.h"

namespace {

// Lets scripts tell a mistyped command line from a server that failed to start, which ends with
// EXIT_FAILURE.
constexpr int badUsage = 2;

void declareOptions(CLI::App& command, practice::Options& options) {
    const CLI::Range port(0, 65535);
    // Has to come before the options, as each one copies these settings when it is added. The help
    // then shows the values that options holds at that moment.
    command.option_defaults()->always_capture_default();
    command.add_option("--address", options.address, "Address to listen on");
    command.add_option("--tcp-port", options.tcpPort, "Game port; 0 takes a free one")->check(port);
    command.add_option("--http-port", options.httpPort, "HTTP port; 0 takes a free one")->check(port);
    command.add_option("--data-dir", options.dataDir, "Folder for the accounts");
    command.add_option("--resources", options.resourceRoot, "Folder that holds res/ and content/");
    command.add_option("--reward-key", options.rewardKey, "Text that signs video rewards")->default_str("");
    command.add_option("--seed", options.seed, "Deal the same game every time")->default_str("");
    command.add_flag("--unlock-all", options.unlockAll, "Open every theme from level 1");
}

void serveUntilInterrupted(const practice::Options& options) {
    // Blocked before any thread starts, so that only this one hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit this mask, and sigwait needs the signals blocked. Unblocked, either would
    // end the process at once, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    practice::PracticeServer server(options);
    server.runInBackground();
    // Asks the server for its ports, because an option of 0 leaves the choice to the system.
    fmt::print("Ready. Play with: glimmerhall --server {}:{}:{}\n", options.address, server.tcpPort(),
               server.httpPort());
    // Output to a pipe is buffered, so a program waiting for this line would not see it without
    // the flush.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("The Glimmerhall practice server", "glimmerhall-server");
    try {
        practice::Options options{.tcpPort = 33888,
                                  .httpPort = 8080,
                                  .dataDir = glim::defaultDataDir("glimmerhall-server"),
                                  .resourceRoot = glim::builtResources(),
                                  .seed = glim::Random::freshSeed()};
        declareOptions(command, options);
        command.parse(argc, argv);
        serveUntilInterrupted(options);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. Its handler must stand before the
        // general one, which would report it as an error.
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerhall-server: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? badUsage : EXIT_FAILURE;
    }
}
