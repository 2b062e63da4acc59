// How long work takes, by the clock on the wall and by the processor time of this thread.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace glim::drive {

// In milliseconds. On a busy machine the first is the longer.
struct Spent {
    double wall = 0;
    double cpu = 0;

    Spent operator+(Spent other) const { return {wall + other.wall, cpu + other.cpu}; }
};

template <class Work>
Spent timed(Work work) {
    const auto read = [](clockid_t clock) {
        timespec now;
        clock_gettime(clock, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    const double cpu = read(CLOCK_THREAD_CPUTIME_ID), wall = read(CLOCK_MONOTONIC);
    work();
    return {read(CLOCK_MONOTONIC) - wall, read(CLOCK_THREAD_CPUTIME_ID) - cpu};
}

// Of each clock by itself; 100 gives the longest, and no samples give 0.
inline Spent percentile(std::vector<Spent> samples, std::size_t percent) {
    if (samples.empty()) return {};
    const auto rank = samples.begin() + std::min(samples.size() * percent / 100, samples.size() - 1);
    const auto by = [&](double Spent::*clock) {
        std::ranges::nth_element(samples, rank, {}, clock);
        return *rank.*clock;
    };
    return {by(&Spent::wall), by(&Spent::cpu)};
}

}  // namespace glim::drive
