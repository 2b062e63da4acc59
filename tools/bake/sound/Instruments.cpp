/*
 * Synthesises single notes and sweeps as waves of samples. The table of instruments holds callable
 * structs of four kinds: decaying partials, a plucked string, a sustained tone read from cycle
 * tables, and a drum. Each call computes a whole note from its pitch and length, with its own
 * oscillators, filters and noise, so no note depends on the one before. Every note and sweep ends
 * in `levelled`, after its own fades, because a later change of shape would alter the loudness
 * measured there.
 */
#include "tools/bake/sound/Instruments.h"

#include <algorithm>
#include <array>
#include <complex>

namespace bake::sound {
namespace {

/// Makes a recipe's gains mean the same for every instrument.
Wave levelled(Wave wave) {
    constexpr double loudness = 0.2;
    fadeOut(wave, 0.01);
    const float peak = peakOf(wave);
    // Silence is left alone, which avoids a division by zero. The gain stops where the peak
    // reaches 1: a loudness of 0.05 asks for 4, but a peak of 0.5 allows only 2.
    if (peak > 0) amplify(wave, std::min(loudness / loudnessOf(wave, 0.15), 1.0 / peak));
    return wave;
}

/// A bar, bell or tine: partials that die away, each at its own rate.
struct Struck {
    struct Partial {
        double ratio, strength, ring;
    };
    /// The first rings longest.
    std::vector<Partial> partials;
    double attack = 0.001;
    // If set, the note is stopped shortly after its length; otherwise it rings out whatever length
    // was asked for. A half-second note lasts 0.59 seconds on "keys" but 1.8 on "bell".
    bool damped = false;

    Wave operator()(double hertz, double seconds) const {
        constexpr double damping = 0.09;
        // There must be at least one partial.
        const double ring = partials.front().ring;
        Wave wave(samplesIn(damped ? std::min(ring, seconds + damping) : ring));
        for (const Partial& partial : partials) {
            if (hertz * partial.ratio > highestPartial) continue;
            // Multiplying by this number moves a partial on by one sample and lets it decay,
            // without a sine or a power for each sample.
            const auto turn =
                std::polar(decayPerSample(partial.ring), tau * hertz * partial.ratio / sampleRate);
            // Starting on the real axis makes the imaginary part a sine that begins at zero.
            std::complex<double> phasor = partial.strength;
            // Short partials stop early to save work: one that rings for 0.05 seconds is computed
            // for 0.075.
            for (size_t i = 0, end = std::min(wave.size(), samplesIn(partial.ring * 1.5)); i < end; ++i) {
                wave[i] += phasor.imag();
                phasor *= turn;
            }
        }
        fadeIn(wave, attack);
        if (damped) fadeOut(wave, damping);
        return levelled(std::move(wave));
    }
};

/// A Karplus-Strong string: one period of sound going round a delay line that dulls it a little each time.
struct Plucked {
    /// How fast the overtones of the pluck fall off; less is brighter.
    double softness;
    /// Where the string is plucked, as a fraction of its length.
    double position;
    double ring;

    Wave operator()(double hertz, double seconds) const {
        const double period = sampleRate / hertz;
        // The averaging delays by half a sample, and an all-pass filter makes up the fraction that is left.
        const size_t delay = std::max(period - 0.6, 2.0);
        // A trip round the loop must take exactly one period. For a period of 100.3 samples the
        // delay is 99 and the averaging adds 0.5, so the fraction is 0.8 and `tuning` 0.11. Taking
        // off 0.6 above, not 0.5, keeps the fraction at 0.1 or more for periods from 2.6 samples
        // up; at 0 `tuning` would be 1, the edge of stability.
        const double fraction = period - 0.5 - delay, tuning = (1 - fraction) / (1 + fraction);
        // Loss for one trip, so that high and low strings die away in the same time although high
        // ones make more trips.
        const double loss = std::pow(decayPerSample(ring), period);

        Wave wave = pluck(hertz, delay);
        // The wave is its own delay line: the pluck fills the first trip, and the loop reads back
        // by `delay`. The fade of 0.4 seconds starts 0.2 after the note's end, unless the string
        // has died away sooner.
        wave.resize(samplesIn(std::min(ring, seconds + 0.6)));
        double previous = 0, lastIn = 0, lastOut = 0;
        for (size_t i = delay; i < wave.size(); ++i) {
            const double in = loss * (wave[i - delay] + previous) / 2;
            previous = wave[i - delay];
            // On the right, `lastOut` is still the output of the previous sample.
            wave[i] = lastOut = tuning * (in - lastOut) + lastIn;
            lastIn = in;
        }
        fadeIn(wave, 0.002);
        fadeOut(wave, 0.4);
        return levelled(std::move(wave));
    }

    Wave pluck(double hertz, size_t samples) const {
        Wave shape(samples);
        for (int n = 1; n <= 30 && n * hertz < highestPartial; ++n) {
            // A harmonic that has a node where the string is plucked stays silent: at position
            // 0.5, all the even ones.
            const double strength = std::sin(n * position * tau / 2) / std::pow(n, softness);
            for (size_t i = 0; i < samples; ++i) shape[i] += strength * std::sin(tau * n * i / samples);
        }
        return shape;
    }
};

/// A wind or bowed note, which grows brighter as it grows louder.
struct Sustained {
    std::vector<double> harmonics;
    double attack, release;
    /// Both are fractions of the frequency. With `detune`, three players share the note.
    double vibrato = 0, detune = 0;
    double breath = 0;

    static constexpr size_t cycleSize = 2048;
    using Cycle = std::array<float, cycleSize>;

    Wave operator()(double hertz, double seconds) const {
        // The release comes after the note's length and is not taken from it.
        Wave wave(samplesIn(seconds + release));
        const Wave loudness = envelope(wave.size());
        // The two tables are blended by loudness. In the dull one harmonic n is divided by n
        // squared, so the third keeps a ninth of its strength.
        const Cycle dull = cycle(hertz, 2), bright = cycle(hertz, 0);
        // The main player comes first, so that without `detune` the loop can end after it.
        for (const int player : {0, -1, 1}) {
            if (player != 0 && detune == 0) break;
            // Phases count in cycles and start at 0, 0.2 and 0.4 for players 0, -1 and 1. They
            // must not be negative, because they are converted to an unsigned index.
            double phase = player * player * 0.3 + player * 0.1, step = 0;
            for (size_t i = 0; i < wave.size(); ++i) {
                // The pitch moves slowly enough to be worked out only every 64 samples.
                if (i % 64 == 0)
                    step = hertz / sampleRate * bend(static_cast<double>(i) / sampleRate, player);
                phase += step;
                const size_t at = static_cast<size_t>(phase * cycleSize) % cycleSize;
                const float sample = dull[at] + (bright[at] - dull[at]) * loudness[i];
                wave[i] += sample * loudness[i] * (player == 0 ? 1 : 0.45f);
            }
        }
        if (breath > 0) {
            Noise noise(1);
            BandPass pipe(hertz * 2, 3);
            for (size_t i = 0; i < wave.size(); ++i) wave[i] += breath * pipe(noise.next()) * loudness[i];
        }
        return levelled(std::move(wave));
    }

    /// A player lets the vibrato in only once the note stands.
    double bend(double time, int player) const {
        // The vibrato is absent for the first 0.13 seconds and complete after 0.47.
        const double depth = vibrato * std::clamp(time * 3 - 0.4, 0.0, 1.0);
        return 1 + detune * player + depth * std::sin(tau * (5.2 + 0.4 * player) * time);
    }

    Wave envelope(size_t samples) const {
        Wave shape(samples);
        LowPass settle(0.4);
        // The filter creeps towards 0.25, so a held note sinks from its first loudness towards
        // 0.75.
        for (float& level : shape) level = 1 - settle(0.25);
        fadeIn(shape, attack);
        fadeOut(shape, release);
        return shape;
    }

    Cycle cycle(double hertz, double dullness) const {
        Cycle shape{};
        // Harmonics that are too high for this note are left out, which is why the tables are made
        // anew for each pitch.
        for (size_t n = 1; n <= harmonics.size() && n * hertz < highestPartial; ++n) {
            const double strength = harmonics[n - 1] / std::pow(n, dullness);
            for (size_t i = 0; i < cycleSize; ++i) shape[i] += strength * std::sin(tau * n * i / cycleSize);
        }
        return shape;
    }
};

/// A skin whose pitch drops after the hit, and a rattle of noise.
struct Drum {
    // With `skin` at 0 the phase never moves, and only the rattle sounds, as in "hat". `drop` is
    // the extra pitch at the hit: "kick" starts near 58 * 2.8 = 162 Hz and falls towards 58.
    double skin = 0, skinRing = 0.01, drop = 0;
    double rattle, rattleRing, rattleStrength = 1;
    double attack = 0.0005;

    // Pitch and length are ignored; the longer of the two rings decides how long the sound is.
    Wave operator()(double, double) const {
        Wave wave(samplesIn(std::max(skinRing, rattleRing)));
        Noise noise(2);
        BandPass filter(rattle, 1.1);
        const double skinDecay = decayPerSample(skinRing), rattleDecay = decayPerSample(rattleRing);
        const double dropDecay = decayPerSample(0.15);
        double phase = 0, skinLevel = 1, rattleLevel = rattleStrength, tension = drop;
        for (float& sample : wave) {
            phase += tau * skin * (1 + tension) / sampleRate;
            sample = skinLevel * std::sin(phase) + rattleLevel * filter(noise.next());
            // A short skin under a long rattle would otherwise shrink into denormal numbers, which
            // are slow.
            if (skinLevel > 1e-6) skinLevel *= skinDecay;
            rattleLevel *= rattleDecay;
            tension *= dropDecay;
        }
        fadeIn(wave, attack);
        return levelled(std::move(wave));
    }
};

}  // namespace

// Built once, on the first call, and then shared. Partials with almost equal ratios beat against
// each other: 1 and 1.007 in "coin" give 7 beats a second at 1000 Hz.
const std::map<std::string, Instrument>& instruments() {
    // clang-format off
    static const std::map<std::string, Instrument> all = {
        {"bell",    Struck{{{1, 1, 1.8}, {2, 0.22, 1}, {3, 0.08, 0.6}, {4.16, 0.1, 0.3}, {5.43, 0.04, 0.15}}}},
        {"marimba", Struck{{{1, 1, 0.7}, {4, 0.3, 0.18}, {9.9, 0.06, 0.05}}, 0.002}},
        {"coin",    Struck{{{1, 1, 0.35}, {1.007, 0.5, 0.3}, {2.32, 0.45, 0.2}, {3.87, 0.25, 0.1}}}},
        {"block",   Struck{{{1, 1, 0.09}, {1.58, 0.4, 0.05}, {2.71, 0.3, 0.03}}}},
        {"gong",    Struck{{{1, 1, 3.5}, {1.006, 0.6, 3.5}, {2, 0.7, 3}, {2.4, 0.4, 2.2}, {3.01, 0.4, 2},
                            {4.2, 0.3, 1.4}, {5.4, 0.2, 1}, {6.8, 0.1, 0.6}}, 0.006}},
        {"keys",    Struck{{{1, 1, 3}, {2, 0.35, 1.8}, {3, 0.12, 1}, {4, 0.07, 0.6}, {7, 0.04, 0.15}}, 0.003, true}},
        {"bass",    Struck{{{1, 1, 2.5}, {2, 0.6, 1.4}, {3, 0.3, 0.8}, {4, 0.14, 0.5}, {5, 0.06, 0.3}}, 0.006, true}},

        {"harp",  Plucked{.softness = 1.9, .position = 0.35, .ring = 2.6}},
        {"pluck", Plucked{.softness = 1.45, .position = 0.21, .ring = 2}},
        {"twang", Plucked{.softness = 1.05, .position = 0.12, .ring = 1.3}},

        {"flute",   Sustained{{1, 0.3, 0.14, 0.04, 0.02}, 0.05, 0.1, 0.005, 0, 0.16}},
        {"whistle", Sustained{{1, 0.04, 0.015}, 0.04, 0.09, 0.009, 0, 0.05}},
        {"reed",    Sustained{{1, 0.45, 0.6, 0.22, 0.3, 0.1, 0.12, 0.04, 0.04}, 0.03, 0.07, 0.002, 0.003}},
        {"brass",   Sustained{{1, 0.85, 0.7, 0.5, 0.36, 0.25, 0.16, 0.1, 0.06, 0.03}, 0.04, 0.1, 0.003, 0.002}},
        {"organ",   Sustained{{1, 0.6, 0.25, 0.35, 0, 0.12, 0, 0.1}, 0.025, 0.12, 0, 0.0012}},
        {"strings", Sustained{{1, 0.55, 0.36, 0.26, 0.2, 0.14, 0.1, 0.07, 0.05, 0.03}, 0.08, 0.2, 0.004, 0.003}},
        {"pad",     Sustained{{1, 0.4, 0.2, 0.1, 0.05, 0.03}, 0.45, 0.6, 0.001, 0.004}},

        {"kick",   Drum{.skin = 58, .skinRing = 0.3, .drop = 1.8, .rattle = 1500, .rattleRing = 0.03, .rattleStrength = 0.4}},
        {"tom",    Drum{.skin = 105, .skinRing = 0.55, .drop = 0.6, .rattle = 600, .rattleRing = 0.12}},
        {"bongo",  Drum{.skin = 310, .skinRing = 0.17, .drop = 0.2, .rattle = 2200, .rattleRing = 0.04}},
        {"snare",  Drum{.skin = 185, .skinRing = 0.12, .drop = 0.4, .rattle = 3200, .rattleRing = 0.24, .rattleStrength = 3}},
        {"hat",    Drum{.rattle = 9000, .rattleRing = 0.08}},
        {"shaker", Drum{.rattle = 6000, .rattleRing = 0.15, .attack = 0.02}},
        {"cymbal", Drum{.rattle = 7000, .rattleRing = 2.2, .attack = 0.004}},
    };
    // clang-format on
    return all;
}

Wave render(const Sweep& sweep) {
    Wave wave(samplesIn(sweep.seconds));
    Noise noise(sweep.seed);
    // For a pure tone the filter is not heard, and 1 merely stands in for its sharpness.
    BandPass filter(sweep.from, sweep.q > 0 ? sweep.q : 1);
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // The slide covers equal intervals in equal times: from 200 to 800 Hz it passes 400
        // halfway. Both ends must be above 0.
        const double hertz = sweep.from * std::pow(sweep.to / sweep.from, time / sweep.seconds);
        if (i % 16 == 0) filter.tune(hertz);
        // The phase is summed up because the frequency changes; multiplying it by the time would
        // give a wrong pitch.
        phase += tau * hertz / sampleRate;
        // Halfway through the decay the level is 0.5 cubed, or 0.125. An attack of 0 goes straight
        // to the decay and is never divided by.
        const double level = time < sweep.attack
                                 ? std::pow(time / sweep.attack, 1.5)
                                 : std::pow((sweep.seconds - time) / (sweep.seconds - sweep.attack), 3);
        // Swings between 0.1 and 1, and stays at 1 when `flutter` is 0.
        const double beat = 0.55 + 0.45 * std::cos(tau * sweep.flutter * time);
        wave[i] = level * beat * (sweep.q > 0 ? filter(noise.next()) : std::sin(phase));
    }
    return levelled(std::move(wave));
}

}  // namespace bake::sound
