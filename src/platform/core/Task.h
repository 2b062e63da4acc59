// A show written top to bottom: a coroutine that starts at once and ends with its owner.
//
//     Task Banner::show() {
//         co_await wait(1.6s);
//         co_await tween().scaleTo({1, 0}, 0.3s, Ease::backIn);
//         removeFromParent();
//     }
//
// A task is a member function of an Owner, or a function whose first argument is one. Take the other
// arguments by value unless they surely outlive it. GCC 12 destroys braced temporaries and lambdas twice
// inside a co_await expression: unless they are trivial (a Vec2, [this], [&]), give them a name first.
#pragma once

#include <coroutine>
#include <functional>

#include "platform/core/Owner.h"

namespace glim {

class Task : public Job {
public:
    class promise_type;

    Task() = default;
    using Job::Job;

    // A task that is awaited is a step of the awaiting one, and is cancelled with it.
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> parent) const {
        state_->cancelWith(parent.promise().state());
        Job::await_suspend(parent);
    }
};

class Task::promise_type {
public:
    template <class Self, class... Args>
    explicit promise_type(Self&& owner, Args&&...) {
        enlist(owner);
    }

    std::shared_ptr<JobState> state() const { return state_.lock(); }
    Resume resumer() const { return Resume(state_); }

    Task get_return_object() const { return Task(state()); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void return_void() { returned_ = true; }
    void unhandled_exception() const;

    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> task) const noexcept;
    };
    Finish final_suspend() const noexcept { return {}; }

private:
    void enlist(const Owner& owner);

    std::weak_ptr<JobState> state_;
    bool returned_ = false;
};

// Suspends a task and hands `start` the function that continues it:
//     co_await until([&](Resume resume) { window.endCall = resume; });
template <class Start>
struct Until : std::suspend_always {
    Start start;
    void await_suspend(std::coroutine_handle<Task::promise_type> task) { start(task.promise().resumer()); }
};

template <class Start>
Until<Start> until(Start start) {
    return {{}, std::move(start)};
}

// Awaits a span of game time. Nothing is awaited for a span of 0.
struct Wait : std::suspend_always {
    Seconds span;
    bool await_ready() const { return span <= 0s; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task) const;
};

inline Wait wait(Seconds span) {
    return {{}, span};
}

// Awaits a condition, which is tested at once and then every frame.
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> task) const;

private:
    std::function<bool()> condition_;
};

template <class Condition>
WaitUntil waitUntil(Condition condition) {
    return WaitUntil(std::move(condition));
}

// Awaits the end of an owner: a window that closes, an effect that removes itself.
WaitUntil gone(const Owner& owner);

}  // namespace glim
