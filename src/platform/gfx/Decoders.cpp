#include "platform/gfx/Decoders.h"

#include <SDL.h>

#include <algorithm>

#include "platform/gfx/Cores.h"

namespace glim {

// One core is left to the thread that draws, which decodes what it needs before they get to it: more threads
// than cores would take their turns from it while a scene is built.
Decoders::Decoders() {
    for (int i = 0, threads = std::clamp(coresToRunOn() - 1, 1, 4); i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
}

Decoders& Decoders::shared() {
    static Decoders decoders;
    return decoders;
}

std::shared_future<void> Decoders::add(std::function<void()> work) {
    const std::shared_future<void> done = std::async(std::launch::deferred, std::move(work));
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(done);
    }
    added_.notify_one();
    return done;
}

void Decoders::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::shared_future<void> work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        work.wait();
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL keeps an error text for each thread, and frees only those of its own threads
}

}  // namespace glim
