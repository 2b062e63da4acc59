// A shown number that moves to its target, up or down, by a fixed step every frame and never past it.
//
//     CountUp win_{*this, [this](Coins shown) { label_.setText(getResultNum(shown)); }};
//     win_.set(score * 66 / 100);
//     co_await win_.countTo(score, 2s);
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Owner.h"

namespace glim {

// How a count reads the frame rate from the length of the last frame.
struct FrameRate {
    bool whole = false;  // rounded down
    int above60 = 58;    // what a faster rate counts as
    int least = 1;
    bool wholeFrames = false;  // a span's frames are counted up to a whole number

    double measure() const;
};

// The rules of the play scene's counters and of its experience bar.
constexpr FrameRate coinFrameRate{.whole = true, .least = 40};
constexpr FrameRate expFrameRate{.above60 = 59};
// The bonus games' count-ups; a frame longer than a second still counts as one.
constexpr FrameRate gameFrameRate{.whole = true, .above60 = 59};

class CountUp {
public:
    // The step, at least 1, that covers `difference` in about `span`.
    static Coins stepFor(Coins difference, Seconds span, FrameRate rate = {});

    // It starts at 0 and shows nothing yet. A count ends with `owner`.
    CountUp(const Owner& owner, std::function<void(Coins)> show);
    ~CountUp() { stop(); }
    CountUp(const CountUp&) = delete;

    Coins value() const { return value_; }
    Coins target() const { return target_; }
    bool running() const;

    // Both count on from the value shown, in place of a running count. Awaiting the result waits for the
    // target; a task that awaits a count which is stopped or replaced is cancelled.
    Job countTo(Coins target, Seconds span, FrameRate rate = {});
    Job stepTo(Coins target, Coins step);

    // Stops counting, and shows this value.
    void set(Coins value);
    // Shows the target at once; the tasks that wait for it go on.
    void finish();
    // Stays on the value shown.
    void stop();

private:
    class Run;

    void advance(Coins step);

    const Owner& owner_;
    std::function<void(Coins)> show_;
    Coins value_ = 0;
    Coins target_ = 0;
    std::shared_ptr<JobState> run_;
};

}  // namespace glim
