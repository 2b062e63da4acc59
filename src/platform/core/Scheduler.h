// Game time, and the jobs that run on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Job.h"

namespace glim {

class Scheduler {
public:
    // While it lives, now() is the exact time at which something fell due rather than the end of the frame.
    // Whatever is started meanwhile inherits the remainder, so a chain of waits does not drift.
    class Moment {
    public:
        Moment(Scheduler& scheduler, Seconds due);
        ~Moment() { scheduler_.now_ = before_; }

    private:
        Scheduler& scheduler_;
        Seconds before_;
    };

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;

    // Steps every job once, oldest first. A job made during a frame is first stepped in the next.
    void advance(Seconds frameTime);
    // Frees the jobs that are over. Never called from inside one.
    void sweep();

    Job add(std::shared_ptr<JobState> job);

    Seconds now() const { return now_; }
    Seconds frameEnd() const { return frameEnd_; }
    Seconds frameTime() const { return frameTime_; }
    bool reached(Seconds time) const { return time <= frameEnd_ + 1us; }
    std::size_t jobCount() const { return jobs_.size(); }

private:
    std::vector<std::shared_ptr<JobState>> jobs_;
    Seconds now_{};
    Seconds frameEnd_{};
    Seconds frameTime_ = 0.017s;
};

}  // namespace glim
