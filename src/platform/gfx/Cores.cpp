/*
 * Counts the cores in the calling thread's affinity mask, or else the hardware's, which may be
 * reported as 0.
 */
#include "platform/gfx/Cores.h"

#include <sched.h>

#include <thread>

namespace glim {

int coresToRunOn() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace glim
