/*
 * Ties coroutines to the scheduler. Creating a task registers a TaskState that holds its frame,
 * and each co_await on a time or condition stores a test in it. step() runs that test once a frame
 * and resumes the coroutine when it passes. The frame is destroyed in release(), not when the body
 * ends.
 */
#include "platform/core/Task.h"

#include <utility>

#include "platform/core/Runtime.h"

namespace glim {
namespace {

// Owns the coroutine frame. The scheduler frees it between frames, so a task may end its own owner.
class TaskState : public JobState {
public:
    TaskState(const Owner& owner, std::coroutine_handle<> frame) : JobState(owner), frame_(frame) {}

    void step(Scheduler& scheduler) override {
        // Without a test the task is waiting for something else to resume it.
        if (!ready_ || !ready_(scheduler)) return;
        // Cleared before resuming, because the coroutine may store its next test during resume().
        ready_ = {};
        const Scheduler::Moment moment(scheduler, due_);
        resume();
    }

    void resume() override { frame_.resume(); }

    void release() override {
        JobState::release();
        ready_ = {};
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    void sleep(Seconds span) {
        // Inside a Moment now() is the previous due time: due at 1.000 in a frame ending at 1.010,
        // a wait of 0.5 ends at 1.500, not 1.510.
        due_ = scheduler().now() + span;
        ready_ = [this](const Scheduler& scheduler) { return scheduler.reached(due_); };
    }

    void sleepUntil(std::function<bool()> condition) {
        // A due time of zero makes Moment leave now() at the frame's end.
        due_ = {};
        ready_ = [condition = std::move(condition)](const Scheduler&) { return condition(); };
    }

private:
    std::coroutine_handle<> frame_;
    std::function<bool(const Scheduler&)> ready_;
    Seconds due_{};
};

TaskState& stateOf(std::coroutine_handle<Task::promise_type> task) {
    return static_cast<TaskState&>(*task.promise().state());
}

}  // namespace

// Runs in the promise's constructor, so the job exists before the body starts. The promise keeps
// only a weak reference, as the state owns the frame that contains it.
void Task::promise_type::enlist(const Owner& owner) {
    const auto frame = std::coroutine_handle<promise_type>::from_promise(*this);
    const auto state = std::make_shared<TaskState>(owner, frame);
    state_ = state;
    scheduler().add(state);
}

void Task::promise_type::unhandled_exception() const {
    reportCurrentException();
    state()->cancel();
}

void Task::promise_type::Finish::await_suspend(std::coroutine_handle<promise_type> task) const noexcept {
    // After an exception returned_ is still false, and the job has already been cancelled instead.
    if (task.promise().returned_) task.promise().state()->finish();
}

void Wait::await_suspend(std::coroutine_handle<Task::promise_type> task) const {
    stateOf(task).sleep(span);
}

void WaitUntil::await_suspend(std::coroutine_handle<Task::promise_type> task) const {
    stateOf(task).sleepUntil(condition_);
}

WaitUntil gone(const Owner& owner) {
    // Holds the life rather than the owner, so the test still works after the owner is destroyed.
    return WaitUntil([life = owner.life()] { return !life->alive; });
}

}  // namespace glim
