// Lifetimes. Every timer, task, listener and callback is made with an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/core/Faults.h"
#include "platform/core/Job.h"
#include "platform/core/Units.h"

namespace glim {

class Owner {
public:
    Owner() = default;
    virtual ~Owner() { endLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool alive() const { return life_->alive; }
    std::shared_ptr<const Life> life() const { return life_; }

    Job after(Seconds delay, std::function<void()> action);
    // First after one period; at most once a frame.
    Job every(Seconds period, std::function<void()> action);
    Job eachFrame(std::function<void(Seconds frameTime)> action);

    // Cancels this owner's timers, tweens and tasks. Its listeners stay.
    void stopAll() { ++life_->generation; }

protected:
    void endLife() { life_->end(); }

private:
    friend class Component;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// A member of a node with jobs and listeners of its own. They end when the node is removed, which is sooner
// than its destruction.
class Component : public Owner {
public:
    explicit Component(const Owner& whole) { whole.life_->components.push_back(life_); }
};

// A reference to something that one does not own. It turns false when that is removed, and throws if used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), life_(target.life()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("use of an object that is gone");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Life> life_;
};

// A function that runs under the error handler, and not at all once its owner has gone.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function) : life_(owner.life()), function_(std::move(function)) {}

    explicit operator bool() const { return function_ && life_->alive; }
    void operator()(Args... args) const {
        if (!*this) return;
        const Function running = function_;  // it may replace or destroy this very callback
        guarded([&] { running(args...); });
    }

private:
    std::shared_ptr<const Life> life_;
    Function function_;
};

}  // namespace glim
