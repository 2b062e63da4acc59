// The whole game without a window, on a virtual clock, played through its real touches. Failures throw.
#pragma once

#include <functional>
#include <vector>

#include "launch/Game.h"
#include "platform/native/PracticeNative.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Stopwatch.h"

namespace glim::drive {

class Driver {
public:
    // Unless the options fix another.
    static constexpr Seconds frameTime = 1.0s / 60;

    // Real time spent on the frames since it was last taken.
    struct Timings {
        std::vector<Spent> update;
        std::vector<Spent> draw;
        int drawCalls = 0;  // the most in one frame
    };

    explicit Driver(const Options& options)
        : game_(options, Game::Mode::stepped), frame_(options.frame.value_or(frameTime)) {}

    // The virtual clock's step.
    Seconds frameLength() const { return frame_; }

    // With the practice server, the network comes to rest before each frame, so a seeded run repeats exactly.
    void frame();
    void wait(Seconds span);
    void until(std::string_view what, const std::function<bool()>& condition, Seconds patience = 60s);
    // Until that node is shown, or is no longer.
    Node& until(std::string_view name, Seconds patience = 60s);
    void untilGone(std::string_view name, Seconds patience = 60s);

    // Each takes a frame; a tap takes two.
    void press(Vec2 point) { send({Input::Kind::press, point}); }
    void move(Vec2 point) { send({Input::Kind::move, point}); }
    void release(Vec2 point) { send({Input::Kind::release, point}); }
    void tap(Vec2 point);
    void tap(std::string_view name) { tap(node(name).screenBox().center()); }
    void drag(Vec2 from, Vec2 to, Seconds span = 0.2s);
    // A "\n" is the return key.
    void type(std::string_view text);

    Node& node(std::string_view name) const;
    std::string text(std::string_view name) const;

    void shot(const std::filesystem::path& file);
    void drawEveryFrame(bool on) { drawing_ = on; }
    // Called after each frame, drawn or not: for a test that looks at frames along the way.
    void afterEachFrame(std::function<void()> look) { look_ = std::move(look); }
    Timings takeTimings() { return std::exchange(timings_, {}); }

    bool inPractice() const { return game_.practiceServer() != nullptr; }
    practice::PracticeServer& server() const;
    PracticeNative& native() const;
    void force(const std::string& scenario) const;

private:
    void send(const Input& input);
    void settleNetwork();
    void draw();

    Game game_;
    Seconds frame_;
    bool drawing_ = false;
    std::function<void()> look_;
    Timings timings_;
};

}  // namespace glim::drive
