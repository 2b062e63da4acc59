/*
 * Steps jobs frame by frame and frees them in a separate pass. advance() moves the clock to the
 * frame's end and steps the active jobs; one that throws is reported and cancelled, and the others
 * still run. Ended jobs stay listed until sweep() releases them.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Faults.h"

namespace glim {

// With a frame from 9.983 to 10, a due time of 9.99 becomes now(), while 5 leaves it at 10. The
// min matters because reached() accepts times up to 1us past the frame's end.
Scheduler::Moment::Moment(Scheduler& scheduler, Seconds due)
    : scheduler_(scheduler), before_(scheduler.now_) {
    // Something more than a frame overdue has no exact time: it runs once a frame and is simply late.
    if (due > scheduler.frameEnd_ - scheduler.frameTime_) scheduler.now_ = std::min(due, scheduler.frameEnd_);
}

Scheduler::~Scheduler() {
    for (const auto& job : jobs_) job->cancel();
    sweep();
}

void Scheduler::advance(Seconds frameTime) {
    frameTime_ = frameTime;
    now_ = frameEnd_ += frameTime;
    // The count is taken beforehand, so jobs added by a step wait a frame; indexing survives the
    // vector growing.
    for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
        JobState& job = *jobs_[i];
        if (!job.active()) continue;
        try {
            job.step(*this);
        } catch (...) {
            reportCurrentException();
            job.cancel();
        }
    }
}

void Scheduler::sweep() {
    // Ended jobs leave jobs_ before release(), whose destructors may run code that uses the
    // scheduler.
    std::vector<std::shared_ptr<JobState>> over;
    std::erase_if(jobs_, [&](std::shared_ptr<JobState>& job) {
        if (job->active()) return false;
        over.push_back(std::move(job));
        return true;
    });
    for (const auto& job : over) job->release();
}

Job Scheduler::add(std::shared_ptr<JobState> job) {
    jobs_.push_back(job);
    return Job(std::move(job));
}

}  // namespace glim
