// glimmerhall-bench: measures speed and memory, and prints each figure beside its limit.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "bench/Measures.h"
#include "tools/drive/Enter.h"

namespace glim::bench {
namespace {

// In a process of its own, so that one table's memory does not count in the next. True if every limit is met.
bool printTable(std::string_view title, const Options& options, const std::function<void(Report&)>& measure) {
    std::fflush(stdout);
    std::filesystem::remove_all(options.dataDir);
    const pid_t child = fork();
    if (child == 0) {
        Report report(title);
        try {
            if (std::freopen("/dev/null", "w", stderr)) measure(report);
        } catch (const std::exception& error) {
            fmt::print("  stopped: {}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    std::filesystem::remove_all(options.dataDir);
    return status == 0;
}

// Leaves the process two of the cores that it may run on. Before any thread of the game's is started, so that
// the painter's threads are as many as on a machine of two cores.
void keepTwoCores() {
    cpu_set_t allowed, two;
    sched_getaffinity(0, sizeof allowed, &allowed);
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two);
    }
    sched_setaffinity(0, sizeof two, &two);
}

constexpr Size largeScreen{1920, 1080};

// Only these themes, and not the whole game, when any are named.
std::vector<int> chosenThemes;

int run(Options options) {
    if (options.server) throw UsageError("the benchmark plays on the practice server");
    options.unlockAll = true;
    options.dataDir /= fmt::format("bench-{}", getpid());

    const std::vector<int> themes = drive::registeredThemes();
    for (const int id : chosenThemes) {
        if (std::ranges::find(themes, id) == themes.end())
            throw UsageError(fmt::format("theme {} does not play", id));
    }
    bool allMet = !chosenThemes.empty() || printTable("The whole game", options, [&](Report& report) {
        measureTour(report, options, themes);
    });
    for (const int id : chosenThemes.empty() ? themes : chosenThemes) {
        allMet &= printTable(fmt::format("Theme {}", id), options,
                             [&](Report& report) { measureTheme(report, options, id); });
        Options large = options;
        large.pixels = largeScreen;
        allMet &= printTable(
            fmt::format("Theme {} at {}x{} on two cores", id, largeScreen.width, largeScreen.height), large,
            [&](Report& report) {
                keepTwoCores();
                measureLargeTheme(report, large, id);
            });
    }

    double load = 0;
    getloadavg(&load, 1);
    fmt::print("\n{}. The load was {:.1f} on {} cores.\n",
               allMet ? "Every limit is met" : "Not every limit is met", load,
               std::thread::hardware_concurrency());
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glim::bench

int main(int argc, char** argv) {
    return glim::runProgram(argc, argv, "glimmerhall-bench", "Measures Glimmerhall's speed and memory",
                            glim::bench::run, [](CLI::App& command) {
                                command
                                    .add_option("--theme", glim::bench::chosenThemes,
                                                "Measure only this theme (may be repeated)")
                                    ->type_name("ID");
                            });
}
