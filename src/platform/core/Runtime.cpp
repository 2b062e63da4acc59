/*
 * Seeds the generator and settles which clock tells the date.
 */
#include "platform/core/Runtime.h"

namespace glim {

Runtime::Runtime(std::uint64_t seed, WallClock clock) : random(seed), wallClock(std::move(clock)) {
    constexpr std::int64_t firstOfJanuary2026Noon = 1'767'268'800;
    if (wallClock) return;
    // The lambda keeps this, which stays valid because the scheduler member cannot be copied.
    wallClock = [this] {
        return firstOfJanuary2026Noon + static_cast<std::int64_t>(scheduler.now().count());
    };
}

}  // namespace glim
