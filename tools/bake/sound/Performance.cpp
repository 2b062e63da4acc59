/*
 * Plays a whole recipe during construction and leaves the result in the mix. Sections run one
 * after another: playSection() works out a chord root for each bar, hands them to its voices, then
 * moves sectionStart_ on. Voices become notes or sweeps, timed in beats and turned into samples
 * only when they are mixed in. They all draw from one noise generator, so the order of playing is
 * part of the result: an added voice changes the small variations of those after it.
 */
#include "tools/bake/sound/Performance.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "tools/bake/sound/Instruments.h"

namespace bake::sound {
namespace {

/// A step such as 0.3333 falls just short of the beat that it means.
constexpr double slack = 0.01;

double positive(const Statement& statement, std::string_view key, double fallback) {
    const double value = statement.number(key, fallback);
    if (value <= 0) statement.fail(fmt::format("'{}' must be above 0", key));
    return value;
}

double startOf(const Statement& voice) {
    const double beat = voice.number("at", 0);
    if (beat < 0) voice.fail("'at' must not be negative");
    return beat;
}

// Parsing and instrument lookup throw std::invalid_argument without knowing the statement; this
// reports their message through the statement that caused it.
auto orFail(const Statement& statement, auto step) {
    try {
        return step();
    } catch (const std::invalid_argument& error) {
        statement.fail(error.what());
    }
}

/// Into the octave below 440 Hz, whatever the key, so that one chord moves to the next by small steps.
int closed(int semitones) {
    // The result lies between -12 and -1, also for negative input: 3 and -9 both give -9.
    return (semitones % 12 + 12) % 12 - 12;
}

}  // namespace

// The cap on swing keeps swung() increasing. In the second half of a beat it advances at 1 - 2 *
// swing_, which is 0.2 at the cap and would be 0 at 0.5.
Performance::Performance(const Statement& recipe)
    : key_(orFail(recipe, [&] { return Key(recipe.text("key", "C"), recipe.text("scale", "major")); })),
      transpose_(recipe.number("transpose", 0)),
      beatSeconds_(60 / positive(recipe, "tempo", 60)),
      beatsPerBar_(positive(recipe, "beats", 4)),
      swing_(std::clamp(recipe.number("swing", 0), 0.0, 0.4)) {
    for (const Statement& child : recipe.children) {
        if (child.kind == "section") {
            playSection(child);
        } else {
            // A voice outside a section starts where the sections before it end, and does not move
            // that point.
            playVoice(child, {});
        }
    }
}

void Performance::playSection(const Statement& section) {
    const auto written = section.toNumbers(section.word(0));
    if (written.empty()) section.fail("a section needs a chord");
    Chords chords(std::ceil(positive(section, "bars", written.size())));
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        // The upper roots are taken from below, to keep an accompaniment in one register.
        const int root = static_cast<int>(written[bar % written.size()]) - 1;
        // Chords 1 to 5 keep roots 0 to 4, while 6 and 7 become -2 and -1.
        chords[bar] = root > 4 ? root - 7 : root;
    }
    for (const Statement& voice : section.children) playVoice(voice, chords);
    // Moves on only after the last voice, since they all start from the same beat.
    sectionStart_ += chords.size() * beatsPerBar_;
}

void Performance::playVoice(const Statement& voice, const Chords& chords) {
    if (voice.kind == "notes") return orFail(voice, [&] { playNotes(voice, chords); });
    if (voice.kind == "hiss") return playSweep(voice, positive(voice, "q", 1));
    // A hiss must have a q above 0, so 0 marks a glide.
    if (voice.kind == "glide") return playSweep(voice, 0);
    voice.fail(fmt::format("'{}' is nothing that a sound can play", voice.kind));
}

void Performance::playNotes(const Statement& voice, const Chords& chords) {
    const std::string& instrument = voice.word(0);
    const double at = startOf(voice), step = positive(voice, "step", 0.5),
                 hold = positive(voice, "hold", 0.95);
    const Phrase phrase = parsePhrase(voice.word(1), beatsPerBar_ / step);
    const double gain = voice.number("gain", 0), swell = voice.number("swell", 0);
    const double pan = voice.number("pan", 0), spread = voice.number("spread", 0);
    const double strum = voice.number("strum", 0);
    const int octave = voice.number("octave", 0);
    const bool close = voice.flag("close"), follow = voice.flag("follow") || close;
    if (follow && chords.empty()) voice.fail("only a section has chords to follow");

    const double round = phrase.steps * step;
    // In a section the phrase repeats until the section ends and "times" is not read; elsewhere
    // "times" sets the end.
    const double end = chords.empty() ? at + round * voice.number("times", 1) : chords.size() * beatsPerBar_;
    // A parsed phrase has at least one step and step is above 0, so round is too and the loop
    // ends.
    for (double start = at; start < end - slack; start += round) {
        int lastStart = -1, inChord = 0;
        for (Phrase::Note note : phrase.notes) {
            const double beat = start + note.start * step;
            if (beat >= end - slack) break;
            // Numbers the notes that share a start 0, 1, 2, so that strum delays each a little
            // more than the last.
            inChord = std::exchange(lastStart, note.start) == note.start ? inChord + 1 : 0;
            // With steps of 0.3333 the twelfth step falls on beat 3.9996; the slack puts it in bar
            // 1 of 4 beats, not bar 0. As beat is below end - slack, the index stays in range.
            if (follow) note.pitch.degree += chords.at((beat + slack) / beatsPerBar_);
            const int written = key_.semitones(note.pitch) + transpose_;
            const int semitones = (close ? closed(written) : written) + 12 * octave;

            // No player strikes two notes exactly alike.
            const double decibels =
                gain + note.decibels + swell * ((beat - at) / (end - at) - 1) + chance_.next();
            // A negative strum could reach back before the first sample, which an unsigned
            // position cannot express.
            const double seconds = swung(sectionStart_ + beat) * beatSeconds_ + inChord * strum;
            mix_.add(noteOf(instrument, semitones, std::min(note.steps * step, end - beat) * hold),
                     samplesIn(std::max(seconds, 0.0)), fromDecibels(decibels),
                     pan + spread * chance_.next());
        }
    }
}

void Performance::playSweep(const Statement& voice, double q) {
    const double from = positive(voice, "from", 1000),
                 seconds = positive(voice, "length", 0.5) * beatSeconds_;
    // The attack stays shorter than the sweep, however short the length.
    const Sweep sweep{
        .from = from,
        .to = positive(voice, "to", from),
        .seconds = seconds,
        .attack = std::min(positive(voice, "attack", 0.003) * beatSeconds_, seconds * 0.97),
        .q = q,
        .flutter = voice.number("flutter", 0),
        .seed = static_cast<uint32_t>(std::abs(chance_.next()) * 1e6),
    };
    mix_.add(render(sweep), samplesIn((sectionStart_ + startOf(voice)) * beatSeconds_),
             fromDecibels(voice.number("gain", 0)), voice.number("pan", 0));
}

const Wave& Performance::noteOf(const std::string& instrument, int semitones, double beats) {
    const auto player = instruments().find(instrument);
    if (player == instruments().end()) {
        throw std::invalid_argument(fmt::format("there is no instrument '{}'", instrument));
    }
    const double seconds = beats * beatSeconds_;
    // Keyed by length in samples, so lengths that round alike share one wave. Map entries stay in
    // place, so the returned reference survives later insertions.
    Wave& wave = notes_[{instrument, semitones, samplesIn(seconds)}];
    if (wave.empty()) wave = player->second(440 * std::exp2(semitones / 12.0), seconds);
    return wave;
}

/// Delays the middle of each beat by `swing_` beats, and what lies around it in proportion.
double Performance::swung(double beat) const {
    // With a swing of 0.2, beat 2.5 moves to 2.7 and 2.25 to 2.35, while whole beats stay.
    return beat + swing_ * 2 * std::abs(beat - std::round(beat));
}

}  // namespace bake::sound
