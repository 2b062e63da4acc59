/*
 * Builds a 64-bit seed from two 32-bit draws of the system's random device.
 */
#include "platform/core/Random.h"

#include <random>

namespace glim {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

}  // namespace glim
