// A handle on something that takes time: a timer, a tween or a task.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/core/Units.h"

namespace glim {

class Owner;
class Scheduler;

// Shared between an owner and everything that is bound to it.
struct Life {
    bool alive = true;
    unsigned generation = 0;  // raised to cancel all of the owner's jobs at once
    std::vector<std::shared_ptr<Life>> components;

    void end() {
        alive = false;
        for (const auto& component : components) component->end();
    }
};

class JobState;

// Continues a suspended task, at most once. If every copy is dropped uncalled, the task is cancelled.
class Resume {
public:
    explicit Resume(std::weak_ptr<JobState> task);
    void operator()() const;

private:
    struct Ticket;
    std::shared_ptr<Ticket> ticket_;
};

// What the scheduler runs. Game code sees only Job.
class JobState {
public:
    explicit JobState(const Owner& owner);
    virtual ~JobState() = default;

    bool active() const;
    bool finished() const { return finished_; }
    void cancel() { cancelled_ = true; }
    // Marks the natural end and continues the tasks that wait for it.
    void finish();
    void notify(Resume waiter) { waiters_.push_back(std::move(waiter)); }
    void cancelWith(std::shared_ptr<JobState> parent) { parent_ = std::move(parent); }

    virtual void step(Scheduler&) {}
    virtual void resume() {}
    // Lets go of everything it captured, once it is over; handles may keep the state itself for long.
    virtual void release();

private:
    std::shared_ptr<const Life> life_;
    unsigned generation_;
    bool cancelled_ = false;
    bool finished_ = false;
    std::shared_ptr<JobState> parent_;
    std::vector<Resume> waiters_;
};

// Dropping the handle leaves the job running. Awaiting it waits for its end; a task that awaits a job which
// is cancelled is cancelled too.
class Job {
public:
    Job() = default;
    explicit Job(std::shared_ptr<JobState> state) : state_(std::move(state)) {}

    bool active() const { return state_ && state_->active(); }
    void cancel() {
        if (state_) state_->cancel();
    }

    bool await_ready() const { return !state_ || state_->finished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        if (active()) return state_->notify(task.promise().resumer());
        task.promise().state()->cancel();
    }
    void await_resume() const {}

protected:
    std::shared_ptr<JobState> state_;
};

}  // namespace glim
