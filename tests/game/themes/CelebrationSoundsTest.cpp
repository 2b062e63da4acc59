// How the celebrations sound as they begin: the free spins' of the fairy family, the cakes' and the
// dinosaurs' twice at once, a bonus game's once.
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Opening {
    int theme;
    const char* scenario;
    const char* dancer;  // the celebration's animation
    int plays;           // of the theme's scatter sound, as it begins
};

struct CelebrationSounds : PlayTest, testing::WithParamInterface<Opening> {};

TEST_P(CelebrationSounds, BeginAsTheirThemeSays) {
    const Opening& opening = GetParam();
    startIn(opening.theme);
    game->force(opening.scenario);
    audio().forgetPlayed();
    spin();
    game->until(
        "the dance", [&] { return !playing(opening.dancer).empty(); }, 30s);
    const std::string sound = fmt::format("{}_scatter.mp3", opening.theme);
    EXPECT_EQ(audio().timesPlayed(sound), opening.plays);
}

INSTANTIATE_TEST_SUITE_P(
    Every, CelebrationSounds,
    testing::Values(Opening{1017, "free", "191701_anim", 2}, Opening{1019, "free", "191901_anim", 2},
                    Opening{1021, "free", "1021_192101_anim", 2}, Opening{1019, "bonus", "161901_anim", 1},
                    Opening{1021, "bonus", "1021_162101_anim", 1},
                    Opening{1005, "free", "1005_160501_anim", 2},
                    Opening{1008, "free", "190801_effect_anim", 2}),
    [](const auto& info) { return fmt::format("theme{}_{}", info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
