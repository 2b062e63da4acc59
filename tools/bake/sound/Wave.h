// Sampled sound, and the small signal tools that the synthesiser is made of.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bake::sound {

constexpr int sampleRate = 44100;
constexpr double tau = 2 * std::numbers::pi;
/// Partials above this are left out: they would alias, or only tire the ear.
constexpr double highestPartial = 13000;

using Wave = std::vector<float>;

struct Stereo {
    Wave left, right;

    size_t size() const { return left.size(); }
    void resize(size_t samples);
    /// Mixes a wave in, growing to hold it. `pan` runs from -1 (left) to 1.
    void add(const Wave& wave, size_t start, double gain, double pan);
};

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * sampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The factor for each sample that lowers a sound by 60 dB in `seconds`.
inline double decayPerSample(double seconds) {
    return fromDecibels(-60 / (seconds * sampleRate));
}

float peakOf(const Wave& wave);
/// The RMS of the loudest stretch of `seconds`, counting the deep bass for as little as the ear does.
double loudnessOf(const Wave& wave, double seconds);
void amplify(Wave& wave, double gain);
void fadeIn(Wave& wave, double seconds);
void fadeOut(Wave& wave, double seconds);

/// White noise between -1 and 1, the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}

    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int32_t>(state_) * 0x1p-31f;
    }

private:
    uint32_t state_;
};

class LowPass {
public:
    explicit LowPass(double hertz) : rate_(1 - std::exp(-tau * hertz / sampleRate)) {}

    double operator()(double input) { return output_ += rate_ * (input - output_); }

private:
    double rate_;
    double output_ = 0;
};

/// A state-variable filter, which stays stable while it is being retuned.
class BandPass {
public:
    BandPass(double hertz, double q) : damping_(1 / q) { tune(hertz); }

    void tune(double hertz) { slope_ = std::tan(tau / 2 * std::min(hertz, highestPartial) / sampleRate); }
    double operator()(double input) {
        const double band = (band_ + slope_ * (input - low_)) / (1 + slope_ * (slope_ + damping_));
        band_ = 2 * band - band_;
        low_ += 2 * slope_ * band;
        return band;
    }

private:
    double damping_;
    double slope_ = 0, band_ = 0, low_ = 0;
};

}  // namespace bake::sound
