// Lets the one instance of a service be reached from anywhere for exactly as long as its owner keeps it.
#pragma once

#include <stdexcept>

namespace glim {

template <class T>
class Current {
public:
    static T& current() {
        if (!instance_) throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<T&>(*instance_);
    }
    static bool exists() { return instance_ != nullptr; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() { instance_ = this; }
    ~Current() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace glim
