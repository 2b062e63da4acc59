// A rule that every theme states for itself, because themes differ on it: it has no value until its
// description gives one, and reading it before then is a fault in that description.
#pragma once

#include <optional>
#include <stdexcept>

namespace glim {

template <class T>
class Stated {
public:
    Stated() = default;
    Stated(T value) : value_(value) {}  // NOLINT: a description states it as a plain value

    bool stated() const { return value_.has_value(); }
    T value() const {
        if (!value_) throw std::logic_error("a theme's description leaves a rule of its own unstated");
        return *value_;
    }
    operator T() const { return value(); }  // NOLINT

    friend bool operator==(const Stated& rule, const T& value) { return rule.value() == value; }

private:
    std::optional<T> value_;
};

}  // namespace glim
