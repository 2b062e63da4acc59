// Plays the statements of a `sound` or `music` recipe into a dry mix.
#pragma once

#include <map>
#include <tuple>

#include "tools/bake/base/Recipe.h"
#include "tools/bake/sound/Notation.h"
#include "tools/bake/sound/Wave.h"

namespace bake::sound {

class Performance {
public:
    /// Throws RecipeError.
    explicit Performance(const Statement& recipe);

    Stereo takeMix() { return std::move(mix_); }
    /// The samples that the sections last together, which is the length of a loop.
    size_t length() const { return samplesIn(sectionStart_ * beatSeconds_); }

private:
    /// The root of each bar's chord; none outside a section.
    using Chords = std::vector<int>;

    void playSection(const Statement& section);
    void playVoice(const Statement& voice, const Chords& chords);
    void playNotes(const Statement& voice, const Chords& chords);
    void playSweep(const Statement& voice, double q);
    const Wave& noteOf(const std::string& instrument, int semitones, double beats);
    double swung(double beat) const;

    Key key_;
    int transpose_;
    double beatSeconds_, beatsPerBar_, swing_;
    double sectionStart_ = 0;
    Noise chance_{7};
    Stereo mix_;
    /// Music repeats its notes, so each is synthesised once.
    std::map<std::tuple<std::string, int, size_t>, Wave> notes_;
};

}  // namespace bake::sound
