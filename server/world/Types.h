// The small vocabulary that the whole server shares.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Units.h"

namespace practice {

using glim::Coins;
using glim::Json;
using glim::Random;
using namespace std::chrono_literals;

using Time = std::chrono::sys_seconds;

/// Times are saved as seconds since 1970.
inline std::int64_t toStamp(Time time) {
    return time.time_since_epoch().count();
}
inline Time fromStamp(std::int64_t stamp) {
    return Time(std::chrono::seconds(stamp));
}

/// Days since 1970, for what a player may do once a day.
inline std::int64_t dayOf(Time time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

}  // namespace practice
