#include "bench/Measures.h"

#include <sys/resource.h>

#include <ctime>

#include "bench/BareLoop.h"
#include "bench/FirstFrame.h"
#include "platform/core/Faults.h"
#include "tools/drive/Enter.h"
#include "tools/drive/Player.h"
#include "tools/drive/Reports.h"

namespace glim::bench {
namespace {

using drive::Driver;
using drive::percentile;
using drive::Spent;

constexpr Limit firstFrameMs = atMost(300);
constexpr Limit sceneBuildMs = atMost(100);
constexpr Limit logicMs = atMost(1);
constexpr Limit frameMs = atMost(1000.0 / 60);
constexpr Limit largeFrameMs = atMost(1000.0 / 120);  // at 1920x1080 on two cores
constexpr Limit restingMsASecond = atMost(300);
constexpr Limit timesBareLoop = atMost(1.5);
constexpr Limit timesRealTime = atLeast(200);
constexpr Limit residentMb = atMost(200);
constexpr Limit growthPercent = atMost(5);  // what counts as level

constexpr int sittingSpins = 2000;
constexpr int themeChanges = 50;

// What the game held, summed over a number of looks. A single look may chance upon an open window.
struct Holdings {
    std::map<std::string, double> sums{{"nodes", 0}, {"textureBytes", 0}, {"rssBytes", 0}};

    void look(Driver& driver) {
        stage().draw();  // a text has no texture before it is drawn
        const Json stats = drive::takeStats(driver);
        for (auto& [name, sum] : sums) sum += stats[name].number();
    }
};

// Runs `step` an even number of times, and compares the second half with the first.
void measureGrowth(Report& report, Driver& driver, std::string_view over, int steps,
                   const std::function<void(int)>& step) {
    Holdings halves[2];
    for (int i = 0; i < steps; ++i) {
        step(i % (steps / 2));
        halves[2 * i / steps].look(driver);
    }
    for (const auto& [name, early] : halves[0].sums) {
        const double late = halves[1].sums[name];
        report.add(fmt::format("{} over {}, growth %", name, over), 100 * (late - early) / early,
                   growthPercent);
    }
}

// Plays with every frame drawn. The logic and the drawing of each frame, added up.
std::vector<Spent> wholeFrames(Driver& driver, const std::function<void()>& play,
                               std::vector<Spent>* logic = nullptr) {
    driver.takeTimings();
    driver.drawEveryFrame(true);
    play();
    driver.drawEveryFrame(false);

    Driver::Timings timings = driver.takeTimings();
    std::ranges::transform(timings.update, timings.draw, timings.draw.begin(), std::plus());
    if (logic) *logic = std::move(timings.update);
    return timings.draw;
}

Spent longestFrame(Driver& driver, const std::function<void()>& play) {
    return percentile(wholeFrames(driver, play), 100);
}

void spin(Driver& driver) {
    driver.tap("btn_spin");
    drive::settle(driver, 3600s);  // thirty free spins, each with its re-spins, outlast the usual patience
}

void measureMegaWin(Report& report, Driver& driver, Limit wholeFrame = frameMs) {
    driver.force("mega");
    std::vector<Spent> logic;
    const std::vector<Spent> frames = wholeFrames(
        driver, [&] { spin(driver); }, &logic);
    report.add("mega win: logic of a frame, p99, ms", percentile(logic, 99), logicMs);
    report.add("mega win: whole frame, median, ms", percentile(frames, 50), wholeFrame);
    report.add("mega win: whole frame, p99, ms", percentile(frames, 99), wholeFrame);
}

// What drawing costs while nothing is touched: the processor time of every thread, the painter's too, for
// each second of play, after the theme has had a moment to settle after entering.
void measureRest(Report& report, Driver& driver) {
    constexpr Seconds rest = 10s;
    const auto processMs = [] {
        timespec now;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    driver.wait(2s);
    double drawing = 0;
    for (long frame = std::lround(rest / driver.frameLength()); frame > 0; --frame) {
        driver.frame();
        const double before = processMs();
        stage().draw();
        drawing += processMs() - before;
    }
    report.add("at rest: drawing's processor time, all threads, ms a second", drawing / rest.count(),
               restingMsASecond);
}

void measureAgainstBareLoop(Report& report, Driver& driver) {
    BareLoop bareLoop(stage().display().pixels());
    driver.force("mega");
    driver.tap("btn_spin");
    Spent game, bare;
    for (int sample = 0; sample < 48; ++sample) {
        driver.wait(0.25s);
        game = game + wholeFrames(driver, [&] { driver.wait(2 * Driver::frameTime); }).back();
        bare = bare + bareLoop.replayScene();
    }
    report.add("mega win: whole frame / bare SDL loop", {game.wall / bare.wall, game.cpu / bare.cpu},
               timesBareLoop);
}

// Spins on as a player would who keeps playing: out of coins, a mega win tops them up.
void keepSpinning(Driver& driver, int spins) {
    constexpr Coins nearlyBroke = 20'000;
    for (int i = 0; i < spins; ++i) {
        if (driver.server().coins() < nearlyBroke) driver.force("mega");
        spin(driver);
    }
}

// A picture stays cached from its first sight until the next loading scene, so what a screen loads the first
// time it opens is no growth. Each of the theme's scenarios is played once, and then a sitting as long as the
// measured one, in which the screens that the hall opens by its own clock have their first turn too: a
// tournament's end, a rival's jackpot, the invitation to rate, rivals' badges and other themes' covers.
void openEveryScreen(Driver& driver) {
    for (const std::string& scenario : driver.server().scenarios()) {
        driver.force(scenario);
        spin(driver);
    }
    keepSpinning(driver, sittingSpins);
}

void measureSitting(Report& report, Driver& driver) {
    constexpr int spinsPerLook = 20;
    Spent spent;
    double playedMs = 0;
    driver.takeTimings();
    measureGrowth(report, driver, fmt::format("{} spins", sittingSpins), sittingSpins / spinsPerLook,
                  [&](int) {
                      // Each look follows a losing spin: what a win leaves on screen until the next spin
                      // (its lines, forty of them after a forced mega win) is no growth.
                      spent = spent + drive::timed([&] {
                                  keepSpinning(driver, spinsPerLook - 1);
                                  driver.force("lose");
                                  spin(driver);
                              });
                      playedMs += driver.takeTimings().update.size() * Driver::frameTime / 1.0ms;
                  });
    report.add("without drawing, times real time", {playedMs / spent.wall, playedMs / spent.cpu},
               timesRealTime);
}

void addPeakMemory(Report& report) {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    report.add("most resident memory, MB", usage.ru_maxrss * 1024 / 1e6, residentMb);
}

void addFaults(Report& report) {
    report.add("errors and missing resources", faults().errors + faults().missing.size(), atMost(0));
}

}  // namespace

void measureTheme(Report& report, const Options& options, int themeId) {
    Driver driver(options);
    drive::goToLobby(driver);
    report.add("scene built and first drawn, ms",
               longestFrame(driver, [&] { drive::enter(driver, themeId); }), sceneBuildMs);
    measureRest(report, driver);
    measureMegaWin(report, driver);
    openEveryScreen(driver);
    measureSitting(report, driver);
    addPeakMemory(report);  // before the bare loop adds its copies of the textures
    measureAgainstBareLoop(report, driver);
    addFaults(report);
}

void measureLargeTheme(Report& report, const Options& options, int themeId) {
    Driver driver(options);
    report.add("start to lobby: scenes built and first drawn, ms",
               longestFrame(driver, [&] { drive::goToLobby(driver); }), sceneBuildMs);
    report.add("scene built and first drawn, ms",
               longestFrame(driver, [&] { drive::enter(driver, themeId); }), sceneBuildMs);
    measureRest(report, driver);
    measureMegaWin(report, driver, largeFrameMs);
    addFaults(report);
}

void measureTour(Report& report, const Options& options, std::span<const int> themes) {
    report.add("first frame after the process starts, ms", timeFirstFrame(options), firstFrameMs);
    std::filesystem::remove_all(options.dataDir);

    Driver driver(options);
    report.add("start to lobby: scenes built and first drawn, ms",
               longestFrame(driver, [&] { drive::goToLobby(driver); }), sceneBuildMs);
    for (const int id : themes) drive::enter(driver, id);  // the downloads, and whatever is set up only once
    const int changes = std::max<int>(themeChanges, 2 * themes.size());
    measureGrowth(report, driver, fmt::format("{} changes of theme", changes), changes, [&](int visit) {
        drive::enter(driver, themes[visit % themes.size()]);
        driver.force("lose");
        spin(driver);
    });
    addPeakMemory(report);
    addFaults(report);
}

}  // namespace glim::bench
