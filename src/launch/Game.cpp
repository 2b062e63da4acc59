/*
 * Puts the game together and drives its frames. The constructor applies the settings, opens the
 * stage and the audio, picks a named server or starts the practice server, and creates Entry last,
 * when all of these exist. In live mode run() then repeats one cycle until the window closes:
 * sleep until the frame is due, handle input, update, draw.
 */
#include "launch/Game.h"

#include <malloc.h>

#include <thread>

#include "Entry.h"
#include "app/publicdata/util/Servlet.h"
#include "platform/core/Log.h"
#include "platform/native/PracticeNative.h"

namespace glim {
namespace {

constexpr Seconds shortestFrame = 1.0s / 60;  // wheels and count-ups step per frame
constexpr Seconds longestFrame = 0.1s;        // a stall slows the game down rather than skipping a show

std::int64_t systemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// Stepped mode falls back to seed 1, so that its runs repeat. The runtime and the practice server
// each call this: a given seed reaches both, while without one in live mode each takes a fresh
// seed.
std::uint64_t seedOf(const Options& options, Game::Mode mode) {
    return options.seed.value_or(mode == Game::Mode::live ? Random::freshSeed() : 1);
}

// Pictures are decoded on many threads. With a heap for each, what one scene frees would lie unused in the
// next; and memory that goes back to the system is slow to get again.
void keepOneHeap() {
    // One arena for all threads. Blocks under 32 MiB come from the heap instead of a mapping of
    // their own, and the heap's top is given back only once more than 64 MiB of it is free.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

Game::Game(const Options& options, Mode mode)
    : runtime_(seedOf(options, mode), mode == Mode::live ? systemTime : Runtime::WallClock()),
      fixedFrame_(options.frame) {
    keepOneHeap();
    // Must come before the stage, whose design size config_ works out, and before the practice
    // server, which takes its reward key from config_. Bad settings also fail here before a window
    // opens.
    configure(options);
    stage_ = std::make_unique<Stage>(Display::Options{.title = "Glimmerhall",
                                                      .pixels = options.pixels,
                                                      .design = config_.fitScreen(options.pixels),
                                                      .windowed = mode == Mode::live});
    audio_ = std::make_unique<Audio>(mode == Mode::live ? Audio::Output::device : Audio::Output::silence);

    if (options.server) {
        config_.setServer(options.server->host, options.server->tcpPort, options.server->httpPort);
        native_ = std::make_unique<NativeBridge>(options.dataDir);
    } else {
        startPracticeServer(options, mode, seedOf(options, mode));
    }
    entry_ = std::make_unique<Entry>();
}

// The scene uses the application's services to the last, and they use the stage.
Game::~Game() {
    // Left to the reverse order of the members, entry_ would go first, with the scene still on the
    // stage.
    stage_->clear();
    entry_.reset();
}

void Game::configure(const Options& options) {
    try {
        config_.apply(options.settings);
    } catch (const JsonError& error) {
        throw UsageError(std::string("bad settings: ") + error.what());
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error)
        throw UsageError("cannot use the data folder " + options.dataDir.string() + ": " + error.message());
    // Set after apply(), so the folders from the options win over the settings.
    config_.dataDir = options.dataDir;
    config_.resourceDir = options.resourceRoot / "res";
}

void Game::startPracticeServer(const Options& options, Mode mode, std::uint64_t seed) {
    const practice::Options setup{.dataDir = options.dataDir / "practice",
                                  .resourceRoot = options.resourceRoot,
                                  .seed = seed,
                                  .unlockAll = options.unlockAll,
                                  .rewardKey = config_.rewardSigningKey};
    server_ = std::make_unique<practice::PracticeServer>(setup);
    if (mode == Mode::live) server_->runInBackground();
    // The ports are read back from the running server, so this has to follow its construction.
    config_.setServer(setup.address, server_->tcpPort(), server_->httpPort());

    auto native = std::make_unique<PracticeNative>(options.dataDir);
    native->facebookPicture = gameServerUrl("avatar/avatar_1.png");
    native_ = std::move(native);
}

void Game::run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::ceil<Clock::duration>(shortestFrame);
    stage_->draw();
    log::info("{}", firstFrameNote);
    for (auto last = Clock::now(), due = last;; stage_->draw()) {
        // A late frame restarts the schedule from now; otherwise the loop would rush through
        // several frames to catch up.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);

        while (const auto input = stage_->display().poll()) {
            if (input->kind == Input::Kind::quit) return;
            stage_->handle(*input);
        }
        // Time runs from one due moment to the next: a stall of 0.25 s moves the game on by 0.1 s.
        // A fixed frame replaces this step but not the pacing.
        const Seconds took = std::min<Seconds>(due - std::exchange(last, due), longestFrame);
        stage_->update(fixedFrame_.value_or(took));
    }
}

}  // namespace glim
