// How the native side and the HTTP services answer: once, with a result or with nothing.
#pragma once

#include <functional>
#include <optional>

namespace glim {

template <class Result>
using Answer = std::function<void(const std::optional<Result>&)>;

}  // namespace glim
