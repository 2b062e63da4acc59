// The pyramid game and the scripted pick beneath it, against literal replies.
#include <ranges>

#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The board goes in as raw text between the brackets, so it is written as numbers parted by
// commas.
std::string award(int type, Coins winBet, std::string_view board) {
    return fmt::format(R"({{"awardType":{},"winBet":{},"boardAwards":[{}]}})", type, winBet, board);
}

struct Theme1003 : PlayTest {
    Theme1003() { startIn(1003); }

    // The reply is set before the spin that leads to its request. Its total of 12345 differs on
    // purpose from the sums of the rounds' awards, so a test can tell which of the two a label
    // shows; its 200000 coins are the balance expected at the end.
    void enterPyramid(const std::vector<std::string>& awards, int bigWin = 0) {
        answer("bonusGame",
               {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":200000,
            "bigWin":{},"result":{{"totolWin":12345,"bonusAwards":[{}]}}}}}})",
                            bigWin, fmt::join(awards, ","))});
        game->force("bonus");
        spin();
        game->until("start_btn");
        game->wait(1s);
        game->tap("start_btn");
    }

    void untilRound(std::string_view title) {
        // The title is looked up first, because no round may be on show yet.
        game->until(title, [&] { return drive::find("round_title") && game->text("round_title") == title; });
    }

    // Returns 0.8 s after the other items have begun to turn.
    void pickAndSeeTheRest(std::string_view item) {
        game->tap(item);
        game->until("prize");
        game->wait(1.8s);
    }

    // In the order of their places, as the player sees them. Those in brackets are drawn grey.
    std::vector<std::string> prizes() {
        std::map<std::pair<double, double>, std::string> byPlace;
        for (const Json& prize : seen("prize")) {
            const std::string shown = prize.has("text") ? prize["text"].text() : prize["image"].text();
            const auto rect = prize["rect"].map([](const Json& n) { return n.number(); });
            // The key is the item's rounded centre with y negated, so the map sorts rows from the
            // top down and each row from left to right. Rounding keeps tiny differences in height
            // from splitting a row.
            const std::pair place{-std::round(rect[1] + rect[3] / 2), std::round(rect[0] + rect[2] / 2)};
            byPlace[place] = prize["grey"].boolean() ? "(" + shown + ")" : shown;
        }
        std::vector<std::string> list;
        for (const auto& [place, shown] : byPlace) list.push_back(shown);
        return list;
    }
};

// The rest show the board in turn, starting over when it runs out. In round 1 the first 300 is
// left out as the pick's own award, as are -1 and -3, which leaves 1500, 300 and the end picture
// for five pots: 1500, 300, end, 1500, 300. In round 2 the pick wins all, so 425, -2 and 500 stay
// whole and the amounts are not grey.
TEST_F(Theme1003, EachRoundShowsItsAwardUnderThePickAndItsBoardUnderTheRest) {
    enterPyramid({award(-1, 300, "300,-1,1500,300,-3,-4"), award(-2, 925, "425,-2,500"),
                  award(-4, 0, "-1,-3"), award(-1, 999, "999")});
    untilRound("ROUND 1: PICK A POT");
    EXPECT_EQ(requests("bonusGame").at(0)["mapId"], 1003);
    pickAndSeeTheRest("pick_2");
    EXPECT_THAT(prizes(), ElementsAre("(1:500)", "300", "(300)", "(minigame_end.png)", "(1:500)", "(300)"));

    untilRound("ROUND 2: PICK A POT");
    EXPECT_THAT(prizes(), IsEmpty());
    EXPECT_EQ(game->text("coin_label"), "300");
    pickAndSeeTheRest("pick_6");
    EXPECT_THAT(prizes(), ElementsAre("425", "(minigame_winall.png)", "500", "425", "(minigame_winall.png)",
                                      "minigame_winall.png"));

    untilRound("ROUND 3: PICK A RING");
    pickAndSeeTheRest("pick_1");
    game->wait(1.6s);
    // The last board holds only -1 and -3, which show nothing, so the pick's own picture stands
    // alone.
    EXPECT_THAT(prizes(), ElementsAre("minigame_end.png"));
    game->wait(0.2s);
    // The sum of the rounds, 300 + 925, and not the reply's total. The -4 of round 3 ended the
    // game, so the fourth award of 999 does not count.
    EXPECT_EQ(game->text("score_label"), "1,225");
    EXPECT_EQ(game->text("timer_label"), "3X");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 200'000);
}

TEST_F(Theme1003, APickCountsWhereItBeganAndOnlyOnce) {
    enterPyramid({award(-1, 50'000'000, "7")});
    untilRound("ROUND 1: PICK A POT");
    // The drag starts on the third pot and moves off its centre, yet the award appears there. The
    // tap on the first pot that follows must change nothing.
    game->drag(game->node("pick_3").screenBox().center(), {10, 10});
    pickAndSeeTheRest("pick_1");
    EXPECT_THAT(prizes(), ElementsAre("(7)", "(7)", "50:000:000", "(7)", "(7)", "(7)"));
    // Two steps of ten million, then millions.
    EXPECT_THAT(game->text("coin_label"), testing::MatchesRegex("3[56],000,000"));
}

TEST_F(Theme1003, SurplusRoundsAreLeftOutAndTheEndPopupFollowsTheBigWin) {
    // Seven awards are sent for a game of five rounds, so the end pop-up must read 5 * 100 = 500,
    // while the big win shows the reply's 12345.
    enterPyramid(std::vector(7, award(-1, 100, "100,200")), 2);
    for (const char* title : {"ROUND 1: PICK A POT", "ROUND 2: PICK A POT", "ROUND 3: PICK A RING",
                              "ROUND 4: PICK A KEY", "ROUND 5: PICK A COFFIN"}) {
        untilRound(title);
        pickAndSeeTheRest("pick_4");
    }
    EXPECT_THAT(prizes(), ElementsAre("(200)", "(200)", "(200)", "100"));

    game->until("bigwinNum");
    game->wait(2s);
    EXPECT_EQ(game->text("bigwinNum"), "12:345");
    EXPECT_FALSE(drive::find("score_label"));
    game->until("score_label");
    EXPECT_EQ(game->text("score_label"), "500");
}

// The bonus uses the last one as it begins, free spins as they end.
TEST_F(Theme1003, AFeatureThatUsesTheLastAutoSpinLeavesItsControlsAtZeroUntilTheCollection) {
    const auto shown = [](const char* name) { return scene().hud().node(name).visible(); };
    answer("bonusGame", {R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":0,
        "result":{"totolWin":0,"bonusAwards":[]}}})"});
    // Each scenario lists the buttons at which the counter must already read 0: the bonus has used
    // its spin by the start button, free spins only by the collection.
    for (const auto& [scenario, atZero] : {std::pair{"bonus", std::vector{"start_btn", "collect_btn"}},
                                           {"free", std::vector{"collect_btn"}}}) {
        SCOPED_TRACE(scenario);
        // Requests add up over both scenarios, so those sent earlier are dropped before the paid
        // ones are counted.
        const std::size_t spins = requests("spin").size();
        game->force(scenario);
        startAutoSpins(10);
        // Auto play is started in the usual way and then cut to one spin, so the feature falls on
        // the last.
        scene().hud().setAutoSpins(1);
        for (const char* step : atZero) {
            game->until(step, 90s);
            EXPECT_EQ(scene().hud().label("autoleft_label1").text(), "0") << step;
            EXPECT_TRUE(shown("stopspin_layer")) << step;
            EXPECT_FALSE(shown("spin_layer")) << step;
            game->wait(1s);
            game->tap(step);
        }
        settle();
        EXPECT_TRUE(shown("spin_layer"));
        EXPECT_FALSE(shown("stopspin_layer"));
        EXPECT_FALSE(scene().hud().autoSpinning());
        // An act of 2 marks a paid spin; exactly one may be sent, or auto play went on past zero.
        EXPECT_EQ(std::ranges::count(requests("spin") | std::views::drop(spins), 2,
                                     [](const Json& request) { return request["act"].integer(); }),
                  1);
    }
}

TEST_F(Theme1003, FreeSpinsThatEndInABigWinUseAnAutoSpinToo) {
    game->force("free-big");
    startAutoSpins(10);
    settle();
    const auto paid = [](const Json& request) { return request["act"] == 2; };
    // The spin that wins the free spins is one of the ten. Were it not used up, an eleventh paid
    // request would follow.
    EXPECT_EQ(std::ranges::count_if(requests("spin"), paid), 10);
}

TEST_F(Theme1003, AGameWithoutRoundsGoesStraightToItsEnd) {
    enterPyramid({});
    // With no awards there is no round to wait for, so the end pop-up must come within a second of
    // the start button.
    game->until("score_label", 1s);
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 200'000);
}

// The big win's veil is drawn whole: how much of the temple shows through around the window is its
// picture's to say.
TEST_F(Theme1003, TheBigWinsVeilIsDrawnWhole) {
    game->force("big");
    spin();
    game->until("bigwinNum", 20s);
    const auto veils = picturesShown("blackbg.png");
    ASSERT_FALSE(veils.empty());
    EXPECT_EQ(veils.front()->opacity(), 255);
    settle();
}

}  // namespace
}  // namespace glim::test
