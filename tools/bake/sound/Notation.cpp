/*
 * Turns written music into numbers for playback. parsePhrase() cuts the text into tokens, and
 * parseNote() reads each note as a scale degree, still without a key. A Key supplies tonic and
 * scale later, when semitones() turns that degree into a distance from A 440. Unknown names and
 * bad notation throw std::invalid_argument.
 */
#include "tools/bake/sound/Notation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>

#include "tools/bake/base/Recipe.h"

namespace bake::sound {
namespace {

/// Semitones from the A of 440 Hz.
const std::map<std::string, int> tonics = {
    {"G", -14}, {"Ab", -13}, {"A", -12}, {"Bb", -11}, {"B", -10}, {"C", -9},
    {"Db", -8}, {"D", -7},   {"Eb", -6}, {"E", -5},   {"F", -4},  {"Gb", -3},
};

const std::map<std::string, std::array<int, 7>> scales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},      {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},      {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},   {"hijaz", {0, 1, 4, 5, 7, 8, 10}},
};

auto lookUp(const auto& table, const std::string& name, std::string_view what) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::invalid_argument(fmt::format("there is no {} '{}'", what, name));
    return found->second;
}

// An optional # or b, a degree counted from 1 (x reads as 1), then marks in any order: #4' gives
// accidental 1 and degree 3 + 7 = 10, in C major -9 + 12 + 5 + 1 = 9 semitones.
Phrase::Note parseNote(const std::string& text, int start) {
    const auto malformed = [&] { return std::invalid_argument(fmt::format("'{}' is no note", text)); };
    Phrase::Note note{.start = start, .steps = 1};
    const char *at = text.data(), *end = at + text.size();
    if (*at == '#' || *at == 'b') note.pitch.accidental = *at++ == '#' ? 1 : -1;

    int number = *at == 'x';
    at = number ? at + 1 : std::from_chars(at, end, number).ptr;
    // from_chars leaves number at 0 when it finds no digits or the value overflows, so this
    // catches both.
    if (number < 1) throw malformed();
    note.pitch.degree = number - 1;

    for (; at != end; ++at) {
        switch (*at) {
            case '\'': note.pitch.degree += 7; break;
            case ',': note.pitch.degree -= 7; break;
            case '!': note.decibels += 4; break;
            case '?': note.decibels -= 6; break;
            default: throw malformed();
        }
    }
    return note;
}

}  // namespace

Key::Key(const std::string& tonic, const std::string& scale)
    : tonic_(lookUp(tonics, tonic, "key")), scale_(lookUp(scales, scale, "scale")) {}

int Key::semitones(Pitch pitch) const {
    // Rounding down keeps the index within 0 to 6 below the tonic too: degree -1 is octave -1,
    // index 6.
    const int octave = static_cast<int>(std::floor(pitch.degree / 7.0));
    return tonic_ + 12 * octave + scale_[pitch.degree - 7 * octave] + pitch.accidental;
}

Phrase parsePhrase(const std::string& text, double stepsPerBar) {
    Phrase phrase;
    int bars = 0;
    for (const std::string& token : split(text, " ")) {
        if (token == "|") {
            // Compares totals: with 8 steps to a bar, the second line must come after 16.
            if (std::abs(phrase.steps / stepsPerBar - ++bars) > 0.01) {
                throw std::invalid_argument(
                    fmt::format("bar {} does not have {:.3g} steps", bars, stepsPerBar));
            }
            continue;
        }
        if (token == "-") {
            // Lengthens the notes that last up to this step, a whole chord alike; after a rest it
            // is only more rest.
            for (auto& note : phrase.notes) note.steps += note.start + note.steps == phrase.steps;
        } else if (token != ".") {
            for (const auto& note : split(token, "+")) phrase.notes.push_back(parseNote(note, phrase.steps));
        }
        ++phrase.steps;
    }
    if (phrase.notes.empty()) throw std::invalid_argument("the phrase has no notes");
    return phrase;
}

}  // namespace bake::sound
