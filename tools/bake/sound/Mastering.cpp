#include "tools/bake/sound/Mastering.h"

#include <algorithm>
#include <array>

namespace bake::sound {
namespace {

/// Leaves room for the encoder's overshoot, and for the music under an effect.
constexpr double highestPeak = 0.66;

class Delay {
public:
    explicit Delay(size_t samples) : line_(samples) {}

    float read() const { return line_[at_]; }
    void write(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) at_ = 0;
    }
    /// As an all-pass filter, which smears a click into many.
    float diffuse(float input) {
        const float delayed = read(), fed = input + 0.6f * delayed;
        write(fed);
        return delayed - 0.6f * fed;
    }

private:
    Wave line_;
    size_t at_ = 0;
};

/// One path between the walls: it takes time, and loses loudness and treble.
struct Echo {
    Delay delay;
    double loss;
    LowPass air{5000};
};

float peakOfBoth(const Stereo& mix) {
    return std::max(peakOf(mix.left), peakOf(mix.right));
}

}  // namespace

// A feedback delay network: each echo feeds all the others through a Householder reflection.
void reverberate(Stereo& mix, double amount, double seconds) {
    mix.resize(mix.size() + samplesIn(seconds));
    std::array diffusers = {Delay(149), Delay(379), Delay(557)};
    std::vector<Echo> echoes;
    for (const int samples : {1087, 1283, 1511, 1747, 2003, 2293, 2617, 2963}) {
        echoes.push_back({Delay(samples), std::pow(decayPerSample(seconds), samples)});
    }
    LowPass bass(220);
    Noise floor(0);  // keeps the filters off denormal numbers, which are slow
    for (size_t i = 0; i < mix.size(); ++i) {
        float input = (mix.left[i] + mix.right[i]) / 2 + floor.next() * 1e-12f;
        input -= bass(input);
        for (Delay& diffuser : diffusers) input = diffuser.diffuse(input);

        std::array<float, 8> heard;
        float sum = 0;
        for (size_t n = 0; n < heard.size(); ++n) {
            sum += heard[n] = echoes[n].air(echoes[n].delay.read()) * echoes[n].loss;
        }
        for (size_t n = 0; n < heard.size(); ++n) echoes[n].delay.write(heard[n] - sum / 4 + input);
        mix.left[i] += amount * (heard[0] - heard[2] + heard[5] - heard[7]) / 2;
        mix.right[i] += amount * (heard[1] - heard[3] + heard[4] - heard[6]) / 2;
    }
}

void closeLoop(Stereo& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) {
        mix.left[i % length] += mix.left[i];
        mix.right[i % length] += mix.right[i];
    }
    mix.resize(length);
}

void trimTail(Stereo& mix) {
    const double inaudible = peakOfBoth(mix) * fromDecibels(-52);
    size_t end = mix.size();
    while (end > 0 && std::max(std::abs(mix.left[end - 1]), std::abs(mix.right[end - 1])) < inaudible) --end;
    constexpr double fade = 0.08;
    mix.resize(end + samplesIn(fade));
    for (Wave* channel : {&mix.left, &mix.right}) fadeOut(*channel, fade);
}

void setLevel(Stereo& mix, double decibels, double seconds) {
    const double loudness = std::max(loudnessOf(mix.left, seconds), loudnessOf(mix.right, seconds));
    const double gain = std::min(fromDecibels(decibels) / loudness, highestPeak / peakOfBoth(mix));
    for (Wave* channel : {&mix.left, &mix.right}) amplify(*channel, gain);
}

}  // namespace bake::sound
