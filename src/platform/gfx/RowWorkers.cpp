/*
 * Hands out numbered parts through one atomic counter, which the caller and the woken threads draw
 * from until it passes the count. A run is opened under the mutex, worked on by the caller too,
 * then closed. Threads sleep between runs and count themselves in and out.
 */
#include "platform/gfx/RowWorkers.h"

#include <algorithm>

#include "platform/gfx/Cores.h"

namespace glim {

RowWorkers::RowWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
}

RowWorkers& RowWorkers::shared() {
    static RowWorkers workers(std::clamp(coresToRunOn() - 1, 0, 3));
    return workers;
}

void RowWorkers::takeParts(const std::function<void(int)>& work, int parts) {
    for (int part = next_.fetch_add(1); part < parts; part = next_.fetch_add(1)) work(part);
}

void RowWorkers::run(int parts, const std::function<void(int)>& work) {
    if (threads_.empty() || parts < 2) {
        for (int part = 0; part < parts; ++part) work(part);
        return;
    }
    const int helpers = std::min(parts - 1, static_cast<int>(threads_.size()));
    {
        const std::scoped_lock lock(mutex_);
        work_ = &work;
        parts_ = parts;
        next_ = 0;
        wanted_ = helpers;
        ++runs_;
    }
    if (helpers == static_cast<int>(threads_.size())) {
        started_.notify_all();
    } else {
        for (int i = 0; i < helpers; ++i) started_.notify_one();
    }
    takeParts(work, parts);

    // No thread joins once the caller is done; those that did may still be at their last part.
    std::unique_lock lock(mutex_);
    wanted_ = 0;
    // The threads inside still use the caller's work by reference, so it must outlive them. Once
    // none is inside, the next run can reset the counter.
    finished_.wait(lock, [&] { return inside_ == 0; });
}

void RowWorkers::serve(std::stop_token stop) {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    while (started_.wait(lock, stop, [&] { return runs_ != seen && wanted_ > 0; })) {
        // Keeps a thread that finishes early from joining the same run twice while places are
        // still open.
        seen = runs_;
        --wanted_;
        ++inside_;
        const std::function<void(int)>& work = *work_;
        const int parts = parts_;
        lock.unlock();
        takeParts(work, parts);
        lock.lock();
        if (--inside_ == 0) finished_.notify_one();
    }
}

}  // namespace glim
