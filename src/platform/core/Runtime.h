// Time and chance. They are handed in from outside, so the same seed and input give the same game.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Current.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace glim {

struct Runtime : Current<Runtime> {
    // Whole seconds since 1970.
    using WallClock = std::function<std::int64_t()>;

    // Without a wall clock, the date is a fixed day plus the game time.
    explicit Runtime(std::uint64_t seed = 1, WallClock wallClock = {});

    Random random;
    WallClock wallClock;
    Scheduler scheduler;
};

inline Scheduler& scheduler() {
    return Runtime::current().scheduler;
}

inline Random& dice() {
    return Runtime::current().random;
}

inline std::int64_t wallClock() {
    return Runtime::current().wallClock();
}

}  // namespace glim
