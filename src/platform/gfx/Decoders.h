// A few threads that do ahead of time what the game would otherwise do when it first needs the result.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace glim {

class Decoders {
public:
    Decoders();
    // The one set that the game's pictures share.
    static Decoders& shared();

    // The work is done once: by one of the threads, or by whoever waits for it before they get to it.
    std::shared_future<void> add(std::function<void()> work);

private:
    void serve(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::shared_future<void>> queue_;
    std::vector<std::jthread> threads_;
};

}  // namespace glim
