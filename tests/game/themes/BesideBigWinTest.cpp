// While the machine has a big win, a small win shows no coin rain: the free spins of a batch whose reply
// names one, before the last that shows it, and 1025's spin that wins the bonus, whose big win nothing shows,
// which also counts as slowly as a big win.
#include "app/layer/play/GoldRain.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct BesideBigWin : PlayTest {
    std::set<const Node*> rains;  // the small wins' rains seen so far

    // Whether a small win's rain has begun since the last look.
    bool newRain() {
        bool fresh = false;
        for (const Node* node : drive::shownNodes())
            if (dynamic_cast<const GoldRain*>(node) && node->parent() == &stage().scene())
                fresh = rains.insert(node).second || fresh;
        return fresh;
    }
};

struct BatchBesideBigWin : BesideBigWin, testing::WithParamInterface<int> {};

// Every free spin of the batch wins 800 along the second row, and its reply names a big win.
TEST_P(BatchBesideBigWin, WinsWithoutRain) {
    startIn(GetParam());
    game->server().filterReplies([](const std::string& id, const std::string& frame) {
        Json reply = Json::parse(frame).value_or(Json());
        Json param = reply["param"];
        if (id != "spin" || !param.has("spinResults")) return std::vector{frame};
        Json results = Json::array();
        for (const Json& board : param["boards"].items()) results.push(winAlongTheSecondRow(board, 3));
        param.set("totalWinBet", 800 * static_cast<Coins>(results.size()));
        param.set("spinResults", results).set("bigWin", 1);
        reply.set("param", param);
        return std::vector{reply.dump()};
    });
    game->force("free");
    spin();
    game->until(
        "the start pop-up", [] { return drive::find<FeaturePopup>() != nullptr; }, 30s);
    while (drive::find<FeaturePopup>()) {
        drive::tapWhatIsAsked(*game);
        game->wait(0.25s);
    }
    newRain();  // what the winning spin's own win left falling
    int wins = 0;
    bool rained = false;
    game->until(
        "the big win",
        [&] {
            rained = newRain() || rained;
            if (shownWin() > 0 && !bigWinShown()) wins = std::max<int>(wins, shownWin() / 800);
            return bigWinShown() != nullptr;
        },
        120s);
    ASSERT_GE(wins, 2) << "free spins won before the last";
    EXPECT_FALSE(rained);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, BatchBesideBigWin, testing::Values(1001, 1007, 1017, 1021),
                         [](const auto& info) { return fmt::format("theme{}", info.param); });

// Its big win dropped, the bonus trigger's win of 800 still counts as slowly as a big win's, without rain,
// the win box's effect or the looping sound.
TEST_F(BesideBigWin, The1025BonusTriggerWinsQuietlyAndSlowly) {
    startIn(1025);
    layLineOnTheTrigger(3, 1);
    game->force("bonus");
    audio().forgetPlayed();
    spin();
    newRain();
    game->until(
        "the count", [&] { return shownWin() > 0; }, 30s);
    const Seconds from = scheduler().now();
    bool rained = newRain();
    game->until("the win", [&] { return (rained = newRain() || rained), shownWin() == 800; });
    // 6 s at 58 frames a second makes steps of 3, which reach 800 in 267 frames of 1/60 s.
    EXPECT_NEAR((scheduler().now() - from).count(), 267 / 60.0, 0.05);
    EXPECT_FALSE(rained);
    EXPECT_EQ(audio().timesPlayed("gq_yingq1-loop.mp3"), 0);
    EXPECT_FALSE(bigWinShown());
    settle();
}

}  // namespace
}  // namespace glim::test
