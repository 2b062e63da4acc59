/*
 * Decides whether a job may still run, and passes its end on to the tasks that wait for it.
 */
#include "platform/core/Job.h"

#include <utility>

#include "platform/core/Owner.h"

namespace glim {

// Shared by all copies of a Resume, so its destructor runs when the last one goes.
struct Resume::Ticket {
    std::weak_ptr<JobState> task;

    ~Ticket() {
        if (const auto abandoned = task.lock()) abandoned->cancel();
    }
};

Resume::Resume(std::weak_ptr<JobState> task) : ticket_(std::make_shared<Ticket>()) {
    ticket_->task = std::move(task);
}

void Resume::operator()() const {
    // Emptying the ticket first makes a second call do nothing and keeps the destructor from
    // cancelling a resumed task.
    const auto task = std::exchange(ticket_->task, {}).lock();
    if (task && task->active()) task->resume();
}

JobState::JobState(const Owner& owner) : life_(owner.life()), generation_(life_->generation) {}

bool JobState::active() const {
    return !cancelled_ && !finished_ && life_->alive && life_->generation == generation_ &&
           (!parent_ || parent_->active());
}

void JobState::finish() {
    finished_ = true;
    for (const Resume& waiter : std::exchange(waiters_, {})) waiter();
}

void JobState::release() {
    cancelled_ = true;
    parent_.reset();
    waiters_.clear();
}

}  // namespace glim
