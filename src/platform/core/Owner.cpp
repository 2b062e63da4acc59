/*
 * Turns an owner's requests for delayed, repeated and per-frame calls into Timer jobs, which the
 * scheduler steps until they finish or are cancelled.
 */
#include "platform/core/Owner.h"

#include "platform/core/Runtime.h"

namespace glim {
namespace {

class Timer : public JobState {
public:
    Timer(const Owner& owner, Seconds period, bool repeats, std::function<void()> action)
        : JobState(owner),
          period_(period),
          due_(scheduler().now() + period),
          repeats_(repeats),
          action_(std::move(action)) {}

    void step(Scheduler& scheduler) override {
        if (!scheduler.reached(due_)) return;
        const Scheduler::Moment moment(scheduler, due_);
        // An action that throws is logged, and the timer carries on as usual.
        guarded(action_);
        // Counted from the due time, so lateness does not add up: due at 4 with period 2 but run
        // at 4.5, it is next due at 6.
        due_ += period_;
        if (!repeats_) finish();
    }

    void release() override {
        JobState::release();
        action_ = {};
    }

private:
    Seconds period_;
    Seconds due_;
    bool repeats_;
    std::function<void()> action_;
};

}  // namespace

Job Owner::after(Seconds delay, std::function<void()> action) {
    return scheduler().add(std::make_shared<Timer>(*this, delay, false, std::move(action)));
}

Job Owner::every(Seconds period, std::function<void()> action) {
    return scheduler().add(std::make_shared<Timer>(*this, period, true, std::move(action)));
}

Job Owner::eachFrame(std::function<void(Seconds)> action) {
    // With a period of 0 the due time never moves on.
    return every(0s, [action = std::move(action)] { action(scheduler().frameTime()); });
}

}  // namespace glim
