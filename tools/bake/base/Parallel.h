// Spreads independent pieces of work over threads.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work`, which must not throw, once for each index below `count`.
inline void forEachInParallel(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
}

}  // namespace bake
