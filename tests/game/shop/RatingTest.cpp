/*
 * Plays the rate-me invitation through to its reward: once refused, postponed, accepted and
 * collected, and once with a reward reply that is no success. levelUpUntilAsked() and
 * spinUntilRewarded() each play a round and leave their window open, so the caller has to answer
 * it before the next spin.
 */
#include "tests/game/shop/WindowTest.h"

namespace glim::test {
namespace {

struct RatingTest : WindowTest {
    RatingTest() { startIn(1001); }

    void levelUpUntilAsked() {
        game->force("level-up");
        spin();
        game->until("CoinPileLayer");
        EXPECT_FALSE(drive::find("RateMeLayer"));
        game->until("rate_btn");
        game->wait(10s);
        // Even ten seconds without an answer do not end the round; the scene stays busy until a
        // choice is tapped.
        EXPECT_FALSE(scene().idle());
    }

    void spinUntilRewarded() {
        spin();
        game->until("collect_btn");
        game->wait(6s);
    }
};

TEST_F(RatingTest, IsAskedForAfterEveryLevelUpUntilGivenAndThenRewardedOnce) {
    game->force("rate-invite");
    for (const char* choice : {"no_btn", "later_btn", "rate_btn"}) {
        // Checked before each choice, so the single call counted after the loop can only come from
        // rate_btn.
        EXPECT_THAT(nativeCalls("launchMarket"), IsEmpty());
        levelUpUntilAsked();
        game->tap(choice);
        settle();
    }
    EXPECT_EQ(nativeCalls("launchMarket").size(), 1u);

    spinUntilRewarded();
    const Coins before = game->server().coins();
    game->tap("collect_btn");
    game->until("CoinPileLayer", 2s);
    EXPECT_FALSE(drive::find("RateMeLayer"));
    EXPECT_EQ(config().RateAppKeyValue, RateAppKey::Nothing);
    settle();
    EXPECT_EQ(game->server().coins(), before + 25'000);
    expectAtRest();
}

TEST_F(RatingTest, ARewardThatNeverComesIsAskedForOnceAndCanBeGivenUp) {
    game->force("rate-reward");
    answer("MSGID_GetRateRecord", {R"({"statusCode":3,"param":{}})"});
    spinUntilRewarded();
    EXPECT_FALSE(drive::find("btn_give_up"));
    game->tap("collect_btn");
    // The second tap must not send a second request.
    game->tap("collect_btn");
    game->until("btn_give_up", 6s);
    EXPECT_EQ(requests("MSGID_GetRateRecord").size(), 1u);
    game->tap("btn_give_up");
    spin();
    settle();
    expectAtRest();
}

}  // namespace
}  // namespace glim::test
