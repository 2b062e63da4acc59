// Something that happens, for any number of listeners and awaiting tasks.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Owner.h"

namespace glim {

template <class... Args>
class Event {
public:
    void listen(const Owner& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old; });
        listeners_.emplace_back(owner, std::move(listener));
    }

    // Listeners first, then tasks. Any of them may destroy the event.
    void raise(Args... args) {
        const auto listeners = listeners_;
        const auto waiters = std::exchange(waiters_, {});
        for (const auto& listener : listeners) listener(args...);
        for (const Resume& waiter : waiters) waiter();
    }

    struct Next : std::suspend_always {
        Event* event;
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> task) const {
            event->waiters_.push_back(task.promise().resumer());
        }
    };
    // Awaits the next time that it is raised.
    Next next() { return {{}, this}; }

private:
    std::vector<Callback<Args...>> listeners_;
    std::vector<Resume> waiters_;
};

}  // namespace glim
