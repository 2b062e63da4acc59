// glimmerhall-bake: turns the recipes in art/ into the files that the game loads. See docs/art.md.
#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "tools/bake/Baker.h"
#include "tools/bake/UpdateLists.h"
#include "tools/bake/base/Hash.h"
#include "tools/bake/picture/ContactSheet.h"

namespace {

constexpr std::string_view usage =
    "usage: glimmerhall-bake [--source DIR] [--build DIR] [--jobs N] [--contact-sheet OUT.png PATTERN]\n";

// BAKE_JOBS, when set, overrides even an explicit --jobs. Text that atoi cannot read gives 0,
// which like a negative number selects one thread per processor; hardware_concurrency may itself
// answer 0, hence the floor of 1.
unsigned threadCount(int wanted) {
    const char* limit = std::getenv("BAKE_JOBS");
    if (limit) wanted = std::atoi(limit);
    return wanted > 0 ? wanted : std::max(1u, std::thread::hardware_concurrency());
}

int bakeWith(const std::vector<std::string>& arguments) {
    // The build directory defaults to the parent of the one that holds the program, so
    // out/bin/glimmerhall-bake builds into out. The version is a hash of the program's own bytes
    // and thus follows its content rather than a number kept by hand.
    const bake::Path program = std::filesystem::read_symlink("/proc/self/exe");
    bake::Settings settings{.source = ".",
                            .build = program.parent_path().parent_path(),
                            .threads = threadCount(0),
                            .version = std::to_string(bake::hashOf(bake::readFile(program)))};
    std::string contactSheet, pattern;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An option counts only if enough arguments follow it; otherwise it falls through to the
        // usage text and status 2.
        const size_t following = arguments.size() - i - 1;
        if (arguments[i] == "--source" && following >= 1) {
            settings.source = arguments[++i];
        } else if (arguments[i] == "--build" && following >= 1) {
            settings.build = arguments[++i];
        } else if (arguments[i] == "--jobs" && following >= 1) {
            settings.threads = threadCount(std::atoi(arguments[++i].c_str()));
        } else if (arguments[i] == "--contact-sheet" && following >= 2) {
            contactSheet = arguments[++i];
            pattern = arguments[++i];
        } else {
            fmt::print(stderr, "{}", usage);
            return 2;
        }
    }

    const bake::Outcome outcome = bake::bakeAll(settings);
    // Errors collected in the outcome do not stop the run: the lists, and the contact sheet if one
    // is wanted, are still written before the status becomes 1.
    bake::writeUpdateLists(settings.build);
    if (outcome.baked > 0) fmt::print("baked {} resources\n", outcome.baked);
    for (const std::string& error : outcome.errors) fmt::print(stderr, "{}\n", error);
    if (!contactSheet.empty()) bake::writeContactSheet(settings.build, pattern, contactSheet);
    return outcome.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return bakeWith({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerhall-bake: {}\n", error.what());
        return 1;
    }
}
