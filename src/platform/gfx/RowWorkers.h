// A few threads that share the bands of a frame with the thread that draws. Each band has pixels of its own,
// so the frame comes out the same however its bands are shared.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace glim {

class RowWorkers {
public:
    // With no threads, the caller does all the work.
    explicit RowWorkers(int threads);
    // The set that the software painter uses: one fewer than the cores that the process may run on, at most
    // three, and none on a single core.
    static RowWorkers& shared();

    // How many take part in a run: the threads and the caller.
    int size() const { return static_cast<int>(threads_.size()) + 1; }

    // Calls `work(part)` once for each part from 0 to `parts` - 1 and returns when all are done; the caller
    // takes its share. One run at a time. Only as many threads are woken as there are parts for them, and a
    // thread without work sleeps.
    void run(int parts, const std::function<void(int)>& work);

private:
    void serve(std::stop_token stop);
    void takeParts(const std::function<void(int)>& work, int parts);

    std::mutex mutex_;
    std::condition_variable_any started_;
    std::condition_variable finished_;
    // Under the mutex: the open run, the threads that may still join it, and those inside it.
    const std::function<void(int)>* work_ = nullptr;
    int parts_ = 0;
    int wanted_ = 0;
    int inside_ = 0;
    unsigned runs_ = 0;
    std::atomic<int> next_{0};
    std::vector<std::jthread> threads_;
};

}  // namespace glim
