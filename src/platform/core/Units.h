// The units that the whole game counts in.
#pragma once

#include <chrono>
#include <cstdint>

namespace glim {

using Seconds = std::chrono::duration<double>;
using Coins = std::int64_t;

using namespace std::chrono_literals;

}  // namespace glim
