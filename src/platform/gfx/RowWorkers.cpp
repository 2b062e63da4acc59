#include "platform/gfx/RowWorkers.h"

#include <algorithm>
#include <chrono>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace glim {
namespace {

void pause() {
#ifdef __SSE2__
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// A drawing's runs follow each other closely, so a thread waits a little while awake before it sleeps.
constexpr auto stayAwake = std::chrono::microseconds(300);

}  // namespace

RowWorkers::RowWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
}

RowWorkers& RowWorkers::shared() {
    static RowWorkers workers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
    return workers;
}

void RowWorkers::takeParts(const std::function<void(int)>& work, int parts) {
    for (int part = next_.fetch_add(1); part < parts; part = next_.fetch_add(1)) {
        work(part);
        done_.fetch_add(1, std::memory_order_release);
    }
}

void RowWorkers::run(int parts, const std::function<void(int)>& work) {
    if (threads_.empty() || parts < 2) {
        for (int part = 0; part < parts; ++part) work(part);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        work_ = &work;
        parts_ = parts;
        next_ = 0;
        done_ = 0;
        open_ = true;
        runs_.fetch_add(1, std::memory_order_release);
    }
    started_.notify_all();
    takeParts(work, parts);
    {
        const std::scoped_lock lock(mutex_);
        open_ = false;
    }
    // A thread that joined may still be at its last part; none can join now.
    while (done_.load(std::memory_order_acquire) < parts || inside_.load(std::memory_order_acquire) > 0)
        pause();
}

void RowWorkers::serve(std::stop_token stop) {
    unsigned seen = 0;
    while (!stop.stop_requested()) {
        const auto until = std::chrono::steady_clock::now() + stayAwake;
        for (int round = 1; runs_.load(std::memory_order_acquire) == seen; ++round) {
            pause();
            if (round % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
        }

        std::unique_lock lock(mutex_);
        started_.wait(lock, stop, [&] { return runs_.load() != seen; });
        if (stop.stop_requested()) return;
        seen = runs_.load();
        if (!open_) continue;
        const std::function<void(int)>& work = *work_;
        const int parts = parts_;
        inside_.fetch_add(1);
        lock.unlock();
        takeParts(work, parts);
        inside_.fetch_sub(1, std::memory_order_release);
    }
}

}  // namespace glim
