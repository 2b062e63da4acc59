/*
 * Moves a shown number to its target by one step a frame. countTo turns a span into a step through
 * stepFor, and stepTo replaces the running job with a new Run, which calls advance. The last
 * advance ends in finish, which completes the job so that waiting tasks go on; stop cancels it
 * instead.
 */
#include "app/layer/common/CountUp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Runtime.h"

namespace glim {
namespace {

// Keeps rounding errors from tipping an exact value, such as a frame of 1/60 s, to the wrong side.
constexpr double slack = 1e-6;

}  // namespace

double FrameRate::measure() const {
    const double frame = scheduler().frameTime().count();
    if (frame <= 0) return above60;
    const double rate = whole ? std::floor(1 / frame + slack) : 1 / frame;
    // By default a frame of 1/60 s counts as 60, but one of 1/120 s as 58.
    return rate > 60 + slack ? above60 : std::max<double>(rate, least);
}

class CountUp::Run : public JobState {
public:
    Run(CountUp& count, Coins step) : JobState(count.owner_), count_(count), step_(step) {}

    void step(Scheduler&) override { count_.advance(step_); }

private:
    CountUp& count_;
    Coins step_;
};

Coins CountUp::stepFor(Coins difference, Seconds span, FrameRate rate) {
    double frames = span.count() * rate.measure();
    if (rate.wholeFrames) frames = std::ceil(frames - slack);
    frames = std::max(1.0, frames);
    // Rounded up: 1000 over 2 s at 60 frames a second is 8.33 a frame, so the step is 9.
    return std::max<Coins>(1, std::llround(std::ceil(static_cast<double>(difference) / frames - slack)));
}

CountUp::CountUp(const Owner& owner, std::function<void(Coins)> show)
    : owner_(owner), show_(std::move(show)) {}

bool CountUp::running() const {
    return run_ && run_->active();
}

Job CountUp::countTo(Coins target, Seconds span, FrameRate rate) {
    return stepTo(target, stepFor(std::abs(target - value_), span, rate));
}

Job CountUp::stepTo(Coins target, Coins step) {
    stop();
    target_ = target;
    run_ = std::make_shared<Run>(*this, std::max<Coins>(1, step));
    return scheduler().add(run_);
}

void CountUp::set(Coins value) {
    stop();
    target_ = value;
    finish();
}

void CountUp::finish() {
    // Emptied before show_ runs, so that a count started from there is not the one finished below.
    const auto run = std::exchange(run_, nullptr);
    show_(value_ = target_);
    if (run && run->active()) run->finish();
}

void CountUp::stop() {
    if (running()) run_->cancel();
}

void CountUp::advance(Coins step) {
    const Coins left = target_ - value_;
    // At 95 of 100 with a step of 9, it goes straight to 100.
    if (std::abs(left) <= step) return finish();
    show_(value_ += left > 0 ? step : -step);
}

}  // namespace glim
