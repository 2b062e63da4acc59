/*
 * Turns recipes written as text into sound and judges the result by measurement. Each recipe is
 * parsed and synthesised by `play`; the tests then look for the strongest pitch, compare loudness
 * and peaks, or check the length and wrap of a loop. Faulty recipes go the same way and must end
 * in a RecipeError with a helpful message.
 */
#include <complex>

#include "tools/bake/language/Parser.h"
#include "tools/bake/sound/Sound.h"

namespace bake::sound {
namespace {

Stereo play(const std::string& recipe) {
    return synthesise(parseRecipe(recipe, "test.art").at(0));
}

// The strongest frequency within a semitone or so of `expected`, as cents away from it.
int centsOff(const Wave& wave, double start, double expected) {
    // Correlates 0.2 seconds of the wave with one frequency. Turning the running sum before each
    // sample is added gives every sample its own phase, so only a matching pitch builds up.
    const auto strength = [&](int cents) {
        const auto turn = std::polar(1.0, tau * expected * std::exp2(cents / 1200.0) / sampleRate);
        std::complex<double> sum;
        for (size_t i = samplesIn(start); i < samplesIn(start + 0.2); ++i)
            sum = sum * turn + double{wave.at(i)};
        return std::abs(sum);
    };
    // A map sorts by key, so its last entry is the strongest pitch.
    std::map<double, int> byStrength;
    for (int cents = -120; cents <= 120; cents += 4) byStrength[strength(cents)] = cents;
    return byStrength.rbegin()->second;
}

TEST(Synthesiser, PlaysTheWrittenPitchAtTheWrittenTime) {
    // With key=A, 1 is 220 Hz: 8 is an octave up at 440, and octave=3 gives 220 * 2^3 = 1,760. In
    // the last case a bar lasts a second at tempo 240, so at 1 the chord is 5 and its third is B,
    // 493.88.
    const struct {
        const char* recipe;
        double start, hertz;
    } cases[] = {
        {"key=A : notes bell 8", 0, 440},
        {"key=A : notes twang 1 octave=3", 0, 1760},  // where a whole sample of delay is most of a semitone
        {"key=A scale=minor : notes flute \"1 . 3'\"", 1, 523.25},
        {"key=C transpose=2 : notes marimba \"#4,\"", 0, 207.65},
        {"key=C tempo=240 : section \"1 5\" : notes keys \"3 - - -\" step=1 follow", 1, 493.88},
    };
    for (const auto& c : cases) {
        const Stereo sound = play(std::string("sound a.mp3 reverb=0 ") + c.recipe);
        // The probes are 4 cents apart, so this allows two steps either way.
        EXPECT_NEAR(centsOff(sound.left, c.start, c.hertz), 0, 8) << c.recipe;
    }
}

TEST(Synthesiser, LevelsAlikeAndNeverClips) {
    const Stereo faint = play("sound a.mp3 : notes flute 1 gain=-40");
    // The gains lie 70 apart, yet the loudness may differ by only a fifth.
    const Stereo huge = play("sound a.mp3 : notes brass 1+3+5+8 gain=30");
    EXPECT_NEAR(loudnessOf(faint.left, 0.25) / loudnessOf(huge.left, 0.25), 1, 0.2);
    EXPECT_LT(peakOf(play("sound a.mp3 level=20 : notes snare x").left), 0.7);
}

TEST(Synthesiser, ALoopLastsItsSectionsAndRingsOnIntoItsStart) {
    const Stereo loop =
        play("music a.mp3 tempo=240 : section \"1 4\" : notes bell \". . . . . . . 1\" step=1");
    // Two bars of four beats at tempo 240 take 8 * 0.25 = 2 seconds, with nothing added for the
    // ringing.
    ASSERT_EQ(loop.size(), samplesIn(2));
    // The only note starts at 1.75 seconds, so sound this early can only be its tail carried
    // round.
    EXPECT_GT(peakOf(Wave(loop.left.begin(), loop.left.begin() + 200)), 0.02);
}

TEST(Synthesiser, SaysWhatIsWrongWithARecipe) {
    // Each message is matched as a part of the whole; the first also pins the file and line in
    // front.
    const std::pair<const char*, const char*> cases[] = {
        {"sound a.mp3 : notes kazoo 1", "test.art:1: there is no instrument 'kazoo'"},
        {"sound a.mp3 key=H : notes bell 1", "no key 'H'"},
        {"sound a.mp3 : notes bell \"1 0\"", "'0' is no note"},
        {"sound a.mp3 beats=1 : notes bell \"1 2 | 3 | 4\"", "bar 2 does not have 2 steps"},
        {"sound a.mp3 : notes bell 1 step=0", "'step' must be above 0"},
        {"sound a.mp3 : notes bell 1 follow", "only a section has chords"},
        {"music a.mp3 : notes bell 1", "a loop needs a section"},
        {"sound a.mp3", "nothing is played"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_THAT([recipe] { play(recipe); },
                    testing::ThrowsMessage<RecipeError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake::sound
