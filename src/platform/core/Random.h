// Random numbers that repeat exactly for one seed, on every compiler.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace glim {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A seed that differs from run to run.
    static std::uint64_t freshSeed();

    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // Both ends included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(std::int64_t{high} - low + 1));
    }
    double real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace glim
