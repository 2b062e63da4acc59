/*
 * Mixes mono waves into stereo, and measures and shapes their level in place.
 */
#include "tools/bake/sound/Wave.h"

#include <algorithm>

namespace bake::sound {
namespace {

// The first sample becomes 0 and the factor stays just below 1. Given a reverse iterator, it fades
// out to 0 at the last sample.
void ramp(auto sample, size_t count) {
    for (size_t i = 0; i < count; ++i, ++sample) *sample *= static_cast<float>(i) / count;
}

}  // namespace

void Stereo::resize(size_t samples) {
    left.resize(samples);
    right.resize(samples);
}

void Stereo::add(const Wave& wave, size_t start, double gain, double pan) {
    resize(std::max(size(), start + wave.size()));
    // Keeps the power constant across the pan: the centre is 45 degrees, about 0.707 to each side,
    // and -1 is 0 degrees, all left.
    const double angle = (pan + 1) * tau / 8;
    const float toLeft = gain * std::cos(angle), toRight = gain * std::sin(angle);
    for (size_t i = 0; i < wave.size(); ++i) {
        left[start + i] += wave[i] * toLeft;
        right[start + i] += wave[i] * toRight;
    }
}

float peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Wave& wave, double seconds) {
    const size_t window = samplesIn(seconds);
    LowPass bass(90);
    Wave power(wave.size());
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double heard = wave[i] - bass(wave[i]);
        power[i] = heard * heard;
        // A running sum over the window. A wave shorter than the window is still divided by the
        // full window, so a brief sound counts as quieter.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / window);
}

void amplify(Wave& wave, double gain) {
    for (float& sample : wave) sample *= gain;
}

void fadeIn(Wave& wave, double seconds) {
    ramp(wave.begin(), std::min(wave.size(), samplesIn(seconds)));
}

void fadeOut(Wave& wave, double seconds) {
    ramp(wave.rbegin(), std::min(wave.size(), samplesIn(seconds)));
}

}  // namespace bake::sound
