/*
 * Checks small windows on a bare lobby: coin piles, the shimmering coin, the padlock and the
 * loading spinner. The fixture reaches the lobby while it is built, each case adds its windows
 * straight to it, and times are read from the scheduler's clock.
 */
#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/CoinUI.h"
#include "app/layer/common/Cover_Locker.h"
#include "app/layer/common/LoadingLoopLayer.h"
#include "tests/game/start/StartTest.h"

namespace glim::test {
namespace {

struct CommonWindowsTest : StartTest {
    BareLobby& lobby = reachLobby();
};

TEST_F(CommonWindowsTest, CoinPilesBlockTouchesUntilTheirCoinsHaveLanded) {
    int taps = 0;
    // Fills the screen beneath the piles, so any touch they let through is counted.
    auto& beneath = lobby.addChild<Button>(0, "", screenCenter());
    beneath.setSize(screenSize());
    beneath.tapped.listen(lobby, [&] { ++taps; });

    for (const auto& [piles, coins, span] : {std::tuple(1, 7u, 3.2s), {2, 9u, 3.4s}, {3, 12u, 3.7s}}) {
        const Seconds opened = scheduler().now();
        Seconds ended{};
        auto& layer = lobby.addChild<CoinPileLayer>(999, piles);
        layer.setPileCoinCallBack([&] { ended = scheduler().now(); });
        game->tap({5, 5});
        game->wait(1.55s);

        std::map<const Node*, Vec2> lastSeen;
        game->until("the end", [&] {
            // Coins are told from other nodes by their rotation. Keeping the latest place of each
            // gives both their number and where they landed.
            for (const Node* node : drive::shownNodes())
                if (node->rotation() > 0) lastSeen[node] = node->position();
            return ended > 0s;
        });
        // A ratio, so the tolerance is 1% of each span: 0.032 s for 3.2 s.
        EXPECT_NEAR((ended - opened) / span, 1, 0.01);
        EXPECT_EQ(lastSeen.size(), coins);
        for (const auto& [coin, place] : lastSeen) EXPECT_LT((place - Vec2{180, 613}).length(), 12);
    }
    EXPECT_EQ(taps, 0);
    // The same tap now arrives, which proves that the piles had been holding it back.
    game->tap({5, 5});
    EXPECT_EQ(taps, 1);
}

TEST_F(CommonWindowsTest, TheCoinShimmersAfterAPauseAndThenEveryOneToFiveSeconds) {
    std::vector<Seconds> times{scheduler().now()};
    lobby.addChild<CoinUI>(0).started.listen(lobby, [&](const auto&) { times.push_back(scheduler().now()); });
    game->wait(120s);

    EXPECT_NEAR((times.at(1) - times[0]).count(), 1.66, 0.02);
    std::set<long> gaps;
    // Gaps in tenths of a second: 10 is one second. Within the 120 s each of the five lengths has
    // to occur, and no other.
    for (std::size_t i = 2; i < times.size(); ++i) gaps.insert(std::lround((times[i] - times[i - 1]) / 0.1s));
    EXPECT_THAT(gaps, testing::ElementsAre(10, 20, 30, 40, 50));
}

TEST_F(CommonWindowsTest, ThePadlockAndTheSpinnerFindTheirPartsInTheirLayouts) {
    auto& padlock = lobby.addChild<Cover_Locker>(0);
    padlock.setUnlockLevel(12);
    padlock.playLockAnimation();
    EXPECT_EQ(game->text("level_label"), "LEVEL 12");
    EXPECT_EQ(game->text("locker_lv_label"), "12");

    lobby.addChild<LoadingLoopLayer>(0);
    game->wait(2.5s);
    // 180 degrees a second for 2.5 s; the angle runs on past 360 instead of starting over.
    EXPECT_NEAR(game->node("loopimg").rotation(), 450, 4);
}

}  // namespace
}  // namespace glim::test
