// A pick of three that raises a spin's win first counts the board's own win, at the pace of any win; beside
// the big win that its reply names, which the award makes, as slowly and as quietly as a big win. It is
// never cut short: the win box climbs a step a frame until it lands, and the coin counter with it.
#include "app/layer/play/GoldRain.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Interim {
    int theme;
    const char* scenario;  // a pick that multiplies the win
    int bigWin;
};

void PrintTo(const Interim& pick, std::ostream* out) {
    *out << pick.theme << " " << pick.scenario << " bigWin " << pick.bigWin;
}

struct InterimWin : PlayTest, testing::WithParamInterface<Interim> {
    // The pick's reply wins 800 along the second row before its award of 4000, and its balance holds that
    // award in place of the dealer's.
    void dealPick(int bigWin) {
        game->server().filterReplies(
            [bigWin, done = false](const std::string& id, const std::string& frame) mutable {
                Json reply = Json::parse(frame).value_or(Json());
                Json param = reply["param"];
                if (id != "spin" || done || !param.has("addBoard")) return std::vector{frame};
                done = true;
                Json pick = param["addBoard"];
                const Coins dealt = pick["winTotal"].integer(0);
                param.set("coin", param["coin"].integer(0) - dealt + 4000);
                pick.set("winTotal", 4000);
                param.set("addBoard", pick).set("bigWin", bigWin);
                param.set("spinResult", winAlongTheSecondRow(param["board"], 3));
                reply.set("param", param);
                return std::vector{reply.dump()};
            });
    }
};

TEST_P(InterimWin, CountsTheBoardsOwnWinInFull) {
    const Interim& pick = GetParam();
    startIn(pick.theme);
    dealPick(pick.bigWin);
    game->force(pick.scenario);
    spin();
    std::set<const Node*> rains;
    const auto rainBegins = [&rains] {
        bool fresh = false;
        for (const Node* node : drive::shownNodes())
            if (dynamic_cast<const GoldRain*>(node) && node->parent() == &stage().scene())
                fresh = rains.insert(node).second || fresh;
        return fresh;
    };
    rainBegins();  // any left from before
    game->until(
        "the count", [&] { return shownWin() > 0; }, 30s);
    const Seconds from = scheduler().now();
    const Coins balanceBefore = shownCoins() - shownWin();

    // 2 s at 58 frames a second makes steps of 7, which reach 800 in 115 frames of 1/60 s; 6 s makes steps
    // of 3 and 267 frames.
    const bool big = pick.bigWin > 0;
    const Coins step = big ? 3 : 7;
    Coins last = shownWin(), widest = 0;
    bool apart = false, rained = rainBegins(), looped = false;
    game->until("the landing", [&] {
        const Coins shown = shownWin();
        widest = std::max(widest, shown - std::exchange(last, shown));
        apart = apart || shownCoins() - balanceBefore != shown;
        rained = rainBegins() || rained;
        looped = audio().looping("gq_yingq1-loop.mp3") || looped;
        return shown == 800;
    });
    EXPECT_LE(widest, step) << "a jump";
    EXPECT_FALSE(apart) << "the balance climbs with the win";
    EXPECT_NEAR((scheduler().now() - from).count(), (big ? 267 : 115) / 60.0, 0.05);
    EXPECT_EQ(rained, !big);
    EXPECT_EQ(looped, !big);
    settle();
}

// After the pick the win box counts on from the board's own win to the award, also beside a big win, and the
// coin counter climbs with it: neither drops back to count again.
TEST_P(InterimWin, CountsOnToTheAward) {
    const Interim& pick = GetParam();
    startIn(pick.theme);
    dealPick(pick.bigWin);
    game->force(pick.scenario);
    spin();
    untilPickable();
    game->until("the board's own win", [this] { return shownWin() == 800; });
    const Coins balanceBefore = shownCoins() - shownWin();
    game->tap("pick_1");
    Coins lowest = shownWin();
    bool apart = false;
    game->until(
        "the award",
        [&] {
            lowest = std::min(lowest, shownWin());
            apart = apart || shownCoins() - balanceBefore != shownWin();
            return shownWin() == 4000;
        },
        30s);
    EXPECT_EQ(lowest, 800) << "counted again from below";
    EXPECT_FALSE(apart) << "the balance climbs with the win";
    settle();
}

// 1017's and 1020's counts of a plain win were never cut short.
INSTANTIATE_TEST_SUITE_P(Themes, InterimWin,
                         testing::Values(Interim{1005, "cake-2x", 0}, Interim{1005, "cake-5x", 1},
                                         Interim{1017, "pick-double", 1}, Interim{1020, "pick-3x", 2}),
                         [](const auto& info) {
                             return fmt::format("{}{}", caseName(info.param.theme, info.param.scenario),
                                                info.param.bigWin ? "_graded_big" : "");
                         });

}  // namespace
}  // namespace glim::test
