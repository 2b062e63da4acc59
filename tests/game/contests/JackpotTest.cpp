/*
 * Plays the jackpot from the lobby's badge to the collected prize: the tests push pool and win
 * messages or force a jackpot spin, then read labels, coins and share calls. The fixture's helpers
 * follow one another: startJackpotGame opens a game with its title showing, winJackpot brings up
 * the win window, and collect empties it. Tests that need no title enter with startIn instead,
 * where the win window opens as well.
 */
#include "tests/game/contests/ContestTest.h"

namespace glim::test {
namespace {

constexpr std::string_view rivalsWin =
    R"({"winJackPot":1000,"name":"Ольга","vipLevel":3,"picture":"nowhere"})";

class JackpotTest : public ContestTest {
protected:
    void startJackpotGame() {
        startIn(1001);
        // Both values must be stored before the scene is entered; with the bet key at 0 no title
        // appears.
        store().set(JackpotDefaultBetKey, 1);
        store().set(JackpotDefaultPool, 1'000'000);
        // Without the server's own pool messages, the title moves only by its top-up and by what a
        // test pushes.
        mute({"jackpotpool"});
        enterScene("MainScene");
        game->until("JackpotTitle");
    }

    void winJackpot(const std::string& scenario) {
        // Both forces meet in the one spin below: the jackpot, and the ordinary result that comes
        // with it.
        game->force("jackpot");
        game->force(scenario);
        spin();
        game->until("JackpotWinLayer");
        game->wait(0.5s);
    }

    void collect() {
        game->tap("collect_share");
        game->wait(2.1s);
        settle();
    }

    Json lastShare() const { return nativeCalls("shareMsgToFB").back(); }

    // Of the badge on the cover of theme 1001.
    std::string badgeText() const {
        // Labels of this name also occur elsewhere, so the badge is picked by place: its centre
        // must lie on the theme's cover.
        for (const Label* label : all<Label>("jp_label")) {
            if (game->node("theme_1001").contains(label->screenBox().center())) return label->text();
        }
        return {};
    }
};

TEST_F(JackpotTest, FromTheBadgeThroughTheBetChoiceToTheWin) {
    startInLobby();
    mute({"jackpotpool"});
    const std::string inHall = badgeText();
    push("jackpotpool", R"({"mapId":1003,"jackPotPool":5})");
    EXPECT_EQ(badgeText(), inHall);
    push("jackpotpool", R"({"mapId":1001,"jackPotPool":1000})");
    EXPECT_EQ(badgeText(), "1,000");
    push("jackpotwin", R"({"winJackPot":7})");
    EXPECT_EQ(game->text("coin_label"), "7");
    EXPECT_FALSE(drive::find("vip_icon"));

    press("theme_1001");
    // The bet choice shows the hall's first figure, although the badge has moved on to 1,000.
    EXPECT_EQ(game->text("jp_label"), inHall);
    push("jackpotpool", R"({"mapId":1001,"jackPotPool":900000})");
    press("redbtn1");
    EXPECT_EQ(store().integer(JackpotDefaultBetKey), 0);
    const Coins bet = amount("bluebtn2_label1");
    game->tap("blue_btn2");
    game->until("JackpotTitle");
    EXPECT_EQ(game->text("jp_label"), "1,000");
    settle();
    EXPECT_EQ(scene().hud().bets.totalBet(), bet);

    const Coins before = game->server().coins();
    winJackpot("lose");
    const Coins won = amount("win_label_big");
    collect();
    // The forced spin itself wins nothing, so one bet goes out and the prize comes in.
    EXPECT_EQ(scene().counters().shownCoins(), before - bet + won);
    expectAtRest();
}

TEST_F(JackpotTest, TitleTopsUpOnceThenFollowsTheServer) {
    startJackpotGame();
    EXPECT_EQ(game->text("jp_label"), "1,000,000");
    game->wait(75s);
    EXPECT_EQ(game->text("jp_label"), "1,004,000");

    push("jackpotpool", R"({"mapId":1010,"jackPotPool":1804000})");
    game->wait(40s);
    // From 1,004,000 to 1,804,000 is 800,000, and half of it is shown after 40 seconds; the
    // tolerance is one second at that pace.
    EXPECT_NEAR(amount("jp_label"), 1'404'000, 10'000);
    push("jackpotpool", R"({"jackPotPool":999})");
    game->wait(2s);
    // A lower pool is not counted down at that pace but stands within two seconds.
    EXPECT_EQ(game->text("jp_label"), "999");
}

TEST_F(JackpotTest, AnEarlyPushReplacesTheTopUp) {
    startJackpotGame();
    push("jackpotpool", R"({"jackPotPool":1000200})");
    game->wait(10s);
    EXPECT_EQ(game->text("jp_label"), "1,000,200");
}

TEST_F(JackpotTest, OtherWinnersShowOnlyBesideAVisibleTitle) {
    startJackpotGame();
    push("jackpotwin", rivalsWin);
    EXPECT_EQ(game->text("coin_label"), "1,000");
    EXPECT_EQ(pictures("vip_icon"), Texts{"icon_v3.png"});
    game->wait(5s);
    expectAtRest();

    scene().showSidePanels(false);
    push("jackpotwin", rivalsWin);
    EXPECT_FALSE(drive::find("JackpotAffiche"));

    store().set(JackpotDefaultBetKey, 0);
    enterScene("MainScene");
    game->wait(2s);
    push("jackpotwin", rivalsWin);
    EXPECT_FALSE(drive::find("JackpotTitle") || drive::find("JackpotAffiche"));
}

TEST_F(JackpotTest, CollectingPostsAndCreditsEvenWhenTheShareIsCancelled) {
    startIn(1001);
    game->native().outcome = PracticeNative::Outcome::cancel;
    winJackpot("lose");
    const std::string won = game->text("win_label_big");
    collect();
    EXPECT_EQ(lastShare()[0], "Jackpot Win");
    EXPECT_EQ(lastShare()[1], "I won " + won + "coins from Glimmerhall!Jackpot!");
    expectAtRest();

    winJackpot("lose");
    game->tap("TextField");
    // The line break ends the entry and does not become part of the message.
    game->type("Lucky me\n");
    collect();
    EXPECT_EQ(lastShare()[1], "Lucky me");
    EXPECT_THAT(requests("ShareFBSucceed"), testing::IsEmpty());
}

TEST_F(JackpotTest, AWinCollectedAfterMoreAutoSpinsDoesNotBringBackAnOldBalance) {
    startIn(1001);
    game->force("jackpot");
    startAutoSpins(10);
    game->until("JackpotWinLayer");
    // The window stays open while the remaining spins change the balance, so the one known at the
    // win is out of date by now.
    game->until("the last auto spin", [] { return scene().idle(); });
    collect();
    expectAtRest();
}

TEST_F(JackpotTest, CoinsAgreeAfterTheNextSpinWhateverTheWinInterrupted) {
    startIn(1001);
    for (const char* scenario : {"big", "free", "level-up"}) {
        for (const char* button : {"collect_share", "close_btn"}) {
            SCOPED_TRACE(fmt::format("{}, {}", scenario, button));
            winJackpot(scenario);
            // The interrupted show may still cover the button.
            game->until("the button", [&] { return drive::reachable(game->node(button)); });
            game->tap(button);
            settle();
            spin();
            settle();
            expectAtRest();
        }
    }
}

}  // namespace
}  // namespace glim::test
