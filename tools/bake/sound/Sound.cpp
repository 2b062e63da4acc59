/*
 * Takes a recipe from statement to encoded file. synthesise() plays it, adds the room, closes the
 * loop or trims the tail, and sets the level last, so that the level is measured on the samples
 * that are kept. planSound() registers that work with the planner under the output's name.
 */
#include "tools/bake/sound/Sound.h"

#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Mp3.h"
#include "tools/bake/sound/Performance.h"

namespace bake {
namespace {

/// Music is judged by its loudest phrase and sits under the effects, which are judged by their loudest
/// moment.
struct Standard {
    double decibels, seconds;
    double reverb, room;
};

constexpr Standard forMusic{.decibels = -21, .seconds = 4, .reverb = 0.35, .room = 1.7};
constexpr Standard forEffects{.decibels = -16, .seconds = 0.25, .reverb = 0.25, .room = 1.1};

// Synthesis and encoding both ask this, so the samples and the file's header agree on whether the
// sound loops.
bool loops(const Statement& recipe) {
    return recipe.kind == "music" || recipe.flag("loop");
}

}  // namespace

sound::Stereo synthesise(const Statement& recipe) {
    const Standard& standard = recipe.kind == "music" ? forMusic : forEffects;
    sound::Performance performance(recipe);
    sound::Stereo mix = performance.takeMix();
    // Checked before the level is set, since no gain can bring silence up to a target.
    if (sound::peakOf(mix.left) + sound::peakOf(mix.right) == 0) recipe.fail("nothing is played");
    if (loops(recipe) && performance.length() == 0) recipe.fail("a loop needs a section");

    sound::reverberate(mix, recipe.number("reverb", standard.reverb),
                       std::max(recipe.number("room", standard.room), 0.1));
    if (loops(recipe)) {
        // The length comes from the section clock, so it still holds after takeMix() has emptied
        // the performance's mix.
        sound::closeLoop(mix, performance.length());
    } else {
        sound::trimTail(mix);
    }
    sound::setLevel(mix, standard.decibels + recipe.number("level", 0), standard.seconds);
    return mix;
}

void planSound(const Statement& recipe, const Planner& planner) {
    const auto run = [](const Statement& s, const Path& directory) {
        writeFile(directory / s.word(0), sound::encodeMp3(synthesise(s), loops(s)));
    };
    planner.add({recipe, {recipe.word(0)}, run});
}

}  // namespace bake
