// Written music. Notes are degrees of a scale, so that one phrase serves in every key.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake::sound {

struct Pitch {
    /// Steps of the scale above the tonic.
    int degree = 0;
    int accidental = 0;
};

class Key {
public:
    /// Throws std::invalid_argument. The tonic lies in the octave around middle C.
    Key(const std::string& tonic, const std::string& scale);

    /// Counted from the A of 440 Hz.
    int semitones(Pitch pitch) const;

private:
    int tonic_;
    std::array<int, 7> scale_;
};

struct Phrase {
    struct Note {
        Pitch pitch;
        int start, steps;
        double decibels;
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// Throws std::invalid_argument, also for a bar line that does not end a bar.
Phrase parsePhrase(const std::string& text, double stepsPerBar);

}  // namespace bake::sound
