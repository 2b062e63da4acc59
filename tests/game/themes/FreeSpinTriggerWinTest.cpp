// The win of the spin that wins free spins counts as a paid spin's but lays no coin piles, and beside a big
// win that its reply names, shown first or dropped, it counts without the small win's rain, effect and
// looping sound; a theme whose free spins are marked as under way before that result shows it as one of
// them.
#include "app/layer/play/GoldRain.h"
#include "platform/ui/Composition.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct TriggerWin {
    int theme;
    int bigWin;
    const char* caption;
    double seconds;   // the count-up's, in manual play
    bool small;       // the small win's coin rain and win-box effect
    bool loopSounds;  // the looping win sound
};

void PrintTo(const TriggerWin& row, std::ostream* out) {
    *out << row.theme << " big " << row.bigWin;
}

struct FreeSpinTriggerWin : PlayTest, testing::WithParamInterface<TriggerWin> {};

TEST_P(FreeSpinTriggerWin, CountsWithoutPiles) {
    const TriggerWin& row = GetParam();
    startIn(row.theme);
    layLineOnTheTrigger(3, row.bigWin);
    game->force("free");
    audio().forgetPlayed();
    spin();

    bool piled = false, rained = false, boxEffect = false;
    const auto look = [&] {
        piled = piled || spritesShown("gold_group_f0") > 0;
        for (const Node* node : drive::shownNodes()) {
            rained = rained || (dynamic_cast<const GoldRain*>(node) && node->parent() == &stage().scene());
            const auto* composition = dynamic_cast<const Composition*>(node);
            boxEffect = boxEffect || (composition && composition->movement() == "normal active");
        }
    };
    game->until(
        "the count", [&] { return look(), shownWin() > 0; }, 60s);  // after 1022's chain
    const Seconds from = scheduler().now();
    game->until("the win", [&] { return look(), shownWin() == 800; });
    EXPECT_NEAR((scheduler().now() - from).count(), row.seconds, 0.15);  // as the steps fall
    EXPECT_EQ(scene().counters().winbar().featureLabel(), row.caption);  // hidden beside a big win
    game->wait(2s);
    look();
    EXPECT_FALSE(piled);
    EXPECT_EQ(rained, row.small);
    EXPECT_EQ(boxEffect, row.small);
    EXPECT_EQ(audio().timesPlayed("gq_yingq1-loop.mp3") > 0, row.loopSounds);
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, FreeSpinTriggerWin,
    testing::Values(TriggerWin{1001, 0, "Win", 2, true, true},
                    TriggerWin{1001, 1, "Win", 2, false, false},  // the big win is dropped
                    TriggerWin{1002, 1, "Win", 2, false, false},  // shown first, not counted slowly
                    TriggerWin{1016, 0, "Win", 2, true, true},
                    // Shown as a free spin, with more to come.
                    TriggerWin{1022, 0, "Total Win", 1, true, true},
                    TriggerWin{1022, 1, "Total Win", 1, false, true}),
    [](const auto& info) { return fmt::format("{}big{}", info.param.theme, info.param.bigWin); });

}  // namespace
}  // namespace glim::test
