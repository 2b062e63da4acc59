// A hash that is the same on every machine, for stamps, generated names and seeds.
#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

/// FNV-1a, with a final mix so that texts that differ in their last letter still differ in every bit.
constexpr uint64_t hashOf(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    return hash ^ (hash >> 31);
}

/// A hash as a number from 0 up to 1.
constexpr double unitOf(uint64_t hash) {
    return (hash >> 11) * 0x1p-53;
}

}  // namespace bake
