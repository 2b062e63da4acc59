// The gold rush: re-spins that come with the paid spin, the gold that sticks over them, and their one credit.
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 10000;
constexpr const char* gold = R"(["101910","101910","101910","101910"])";

// Column 1 as given, wilds at (3, 2) and (5, 4), and `extra` in column 4.
std::string board(std::string_view first, std::string_view extra = "101906") {
    return fmt::format(R"([{},["101901","101902","101903","101904"],["101905","111901","101906","101901"],
        ["101902","101903","{}","101905"],["101906","101901","101902","111901"]])",
                       first, extra);
}

std::string reSpin(std::string_view cells, std::string_view lines, Coins win) {
    return fmt::format(R"({{"freeBoard":{},"spinWins":[{}],"winTotal":{}}})", cells, lines, win);
}

std::string paidSpin(std::string_view first, std::string_view reSpins, std::string_view fields = "",
                     int bigWin = 0) {
    return fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":{},"level":1,
        "needExp":10000,"exp":500,"levelAward":0,"bigWin":{},{}"board":{},"freeSpins":[{}],
        "spinResult":{{"winTotal":600,"spinWins":[{{"winLineWay":"1_1,2_2,3_2,4_1,5_1","winLineNum":3}}]}}}}}})",
                       balance, bigWin, fields, board(first), reSpins);
}

// A rush of two re-spins, of which the last wins 3,000 on the third row.
std::string twoReSpins(int bigWin = 0) {
    const std::string last = R"({"winLineWay":"1_3,2_3,3_3,4_3,5_3","winLineNum":3})";
    return paidSpin(gold, reSpin(board(gold), "", 0) + "," + reSpin(board(gold), last, 3000), "", bigWin);
}

struct Theme1019 : PlayTest {
    Theme1019() { startIn(1019); }

    static std::size_t shown(std::string_view nameOrClass) {
        return std::ranges::count_if(drive::shownNodes(), [&](const Node* node) {
            return node->name() == nameOrClass || drive::className(*node) == nameOrClass;
        });
    }
    static std::size_t covers() { return shown("addImage"); }
    // A spin that wins the wheel, whose reply is `total` over a prize of `prize` on the sector `index`; the
    // wheel opens and is spun.
    void spinTheWheel(Coins total, Coins prize, int index) {
        answerAll(
            {{"spin",
              {SpinReply{.coin = balance,
                         .board = R"([["101901","101902","101903","101904"],
            ["101905","161901","101906","101901"],["161901","101902","101903","101904"],
            ["101905","101906","161901","101902"],["101903","101904","101905","101906"]])",
                         .fields = R"("bonusGameWay":1,)"}
                   .text()}},
             {"bonusGame",
              {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                        "result":{{"winTotleBet":{},"winBonusAward":{{"betNum":{},"index":{}}}}}}}}})",
                           balance + total, total, prize, index)}}});
        spin();
        tapWhenUp("1019_ui_btn_play");
        tapWhenUp("1019_ui_btn_spin");
    }
    void untilReSpinRests() {
        game->until("a re-spin", [this] { return reels().spinning(); });
        untilReelsRest();
        game->wait(0.6s);
    }
    // The paid board of a rush has landed, and the first re-spin turns.
    void untilFirstReSpin() {
        game->until("the paid spin", [this] { return reels().spinning(); });
        untilReelsRest();
        game->until("a re-spin", [this] { return reels().spinning(); });
    }
    // The server announces a tournament for points.
    void pushPointsTournament() {
        game->force("tournament-start");
        game->wait(1s);  // the connection hands on what has come at its tick, once a second
    }
};

// Coins 10,000 at the reply; re-spins of 4,000 and 6,000; the credit takes the win box to 10,000 and the
// coins to 20,000. Only the last re-spin's lines are drawn, and the gold goes with them.
TEST_F(Theme1019, ReSpinsPlayUnderTheGoldThatStaysAndAreCreditedOnceAtTheEnd) {
    const std::string line = R"({"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3})";
    const std::string last = R"({"winLineWay":"1_3,2_3,3_3,4_3,5_3","winLineNum":3})";
    const std::string reSpins = reSpin(board(gold, "111901"), line, 4000) + "," +
                                reSpin(board(R"(["101910","101910","101910","101901"])"), last, 6000);
    answer("spin", {paidSpin(gold, reSpins)});
    spin();
    untilReelsRest();
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    game->wait(0.6s);
    EXPECT_EQ(covers(), 6u);  // the four pots and both wilds
    EXPECT_EQ(shown("Polyline"), 0u);

    // The paid spin drew lines, so each re-spin waits 1.5 s.
    game->wait(1.3s);
    EXPECT_FALSE(reels().spinning());
    untilReSpinRests();
    EXPECT_EQ(covers(), 13u);  // a second cover on each, and one for the new wild
    EXPECT_EQ(shown("Polyline"), 0u);
    EXPECT_EQ(game->text("win_label"), "$0");
    EXPECT_FALSE(scene().idle());

    untilReSpinRests();
    EXPECT_EQ(covers(), 0u);
    EXPECT_EQ(shown("Polyline"), 1u);
    settle();
    EXPECT_EQ(requests("spin").size(), 1u);
    EXPECT_EQ(game->text("win_label"), "$10,000");
    EXPECT_EQ(scene().counters().shownCoins(), balance + 10000);
}

// A level reached with a rush: its award waits for its window, which opens once the re-spins are credited.
TEST_F(Theme1019, ALevelUpWaitsForTheReSpinsAndTheirCredit) {
    const std::string fields = R"("level":2,"levelAward":5000,)";
    std::string frame = paidSpin(gold, reSpin(board(gold), "", 3000));
    frame.replace(frame.find(R"("level":1,)"), 10, "");
    frame.replace(frame.find(R"("levelAward":0,)"), 15, fields);
    answer("spin", {frame});
    spin();
    untilReelsRest();
    EXPECT_EQ(scene().counters().shownCoins(), balance - 5000);
    game->until("LevelUpLayer", 10s);
    EXPECT_EQ(scene().counters().shownCoins(), balance - 5000 + 3000);
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance + 3000);
    EXPECT_TRUE(scene().idle());
}

// Gold laid where no rush follows would hide the next board.
TEST_F(Theme1019, GoldWithoutReSpinsGoesAtTheNextSpin) {
    answer("spin", {paidSpin(gold, "")});
    spinToResult();
    EXPECT_EQ(covers(), 6u);
    settle();
    spin();
    EXPECT_EQ(covers(), 0u);
}

// The rush uses up no auto spin: a run of two that meets one plays three paid spins. The stop button then
// stops a re-spin at once and leaves the run going.
TEST_F(Theme1019, ARushUsesUpNoAutoSpinAndItsStopButtonStopsAReSpin) {
    answer("spin", {paidSpin(gold, reSpin(board(gold), "", 0) + "," + reSpin(board(gold), "", 0))});
    startAutoSpins(10);
    scene().hud().setAutoSpins(2);
    game->until("the paid spin", [this] { return reels().spinning(); });
    untilReelsRest();
    game->until("a re-spin", [this] { return reels().spinning(); });
    game->wait(0.3s);
    game->tap("stop_autospin_btn");
    // Left alone, the machine stops them 1.4 s after the board, and the reels then take 0.2 s a column.
    game->wait(1.6s);
    EXPECT_FALSE(reels().spinning());
    EXPECT_TRUE(scene().hud().autoSpinning());
    settle();
    EXPECT_EQ(requests("spin").size(), 3u);
    EXPECT_FALSE(scene().hud().autoSpinning());
}

// Whether or not the re-spins end in a big win, an auto run that a STOP on a re-spin left going turns its
// next spin with the stop panel and its count back up.
TEST_F(Theme1019, AfterASTOPOnAReSpinTheNextAutoSpinHasItsStopPanel) {
    for (const int bigWin : {0, 1}) {
        SCOPED_TRACE(bigWin);
        answer("spin", {twoReSpins(bigWin)});
        const std::size_t before = requests("spin").size();
        startAutoSpins(10);
        untilFirstReSpin();
        game->wait(0.3s);
        game->tap("stop_autospin_btn");
        EXPECT_FALSE(drive::find("stopspin_layer"));

        game->until(
            "the next paid spin", [&] { return requests("spin").size() == before + 2; }, 30s);
        ASSERT_TRUE(drive::find("stopspin_layer"));
        EXPECT_TRUE(dynamic_cast<Button&>(game->node("btn_stop")).enabled());
        EXPECT_TRUE(drive::find("auto_num_bg"));
        EXPECT_EQ(game->text("autoleft_label1"), "10") << "the rush used none up";
        scene().hud().setAutoSpins(0);
        settle();
    }
}

// A drop and refresh while re-spins are left resets nothing: the rest of them play, the last one draws its
// lines and the total is credited.
TEST_F(Theme1019, AReLoginWhileReSpinsAreLeftResetsNothing) {
    answer("spin", {twoReSpins()});
    spin();
    game->until("the paid spin", [this] { return reels().spinning(); });
    untilReelsRest();
    reconnectWhen([this] { return reels().spinning(); });
    EXPECT_GE(covers(), 6u) << "under way";
    settle();
    EXPECT_EQ(shown("Polyline"), 1u);
    EXPECT_EQ(game->text("win_label"), "$3,000");
    EXPECT_EQ(shownCoins(), balance + 3000);
    EXPECT_EQ(requests("spin").size(), 1u);
    EXPECT_TRUE(scene().idle());
}

// While re-spins are left, a tournament's notice is dropped as in free spins; at rest it opens.
TEST_F(Theme1019, ANoticeOfPointsIsDroppedWhileReSpinsAreLeft) {
    answer("spin", {twoReSpins()});
    spin();
    untilFirstReSpin();
    pushPointsTournament();
    EXPECT_FALSE(drive::find("RankOverLayer"));
    settle();
    pushPointsTournament();
    EXPECT_TRUE(drive::find("RankOverLayer"));
}

// The re-spins' big win counts in the win box alone: the balance stays at the reply's through the lead, the
// fanfare and the window, and counts up to the total as the window closes.
TEST_F(Theme1019, TheBalanceWaitsForTheReSpinsBigWinToClose) {
    answer("spin", {twoReSpins(1)});
    spin();
    untilFirstReSpin();
    untilReelsRest();
    untilReSpinRests();
    Coins highest = 0, highestWin = 0;
    bool opened = false;
    game->until(
        "the window's close",
        [&] {
            highest = std::max(highest, shownCoins());
            highestWin = std::max(highestWin, shownWin());
            opened = opened || drive::find("bigwinNum");
            return opened && !drive::find("bigwinNum");
        },
        30s);
    EXPECT_EQ(highest, balance);
    EXPECT_EQ(highestWin, 3000);
    EXPECT_EQ(scene().counters().balance(), balance + 3000) << "on its way as the window closes";
    settle();
    EXPECT_EQ(shownCoins(), balance + 3000);
}

// An auto run goes on as soon as a rush is credited, as after free spins, without the pause that the last
// re-spin's lines would earn.
TEST_F(Theme1019, AnAutoRunGoesOnAsSoonAsARushIsCredited) {
    const std::string line = R"({"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3})";
    answer("spin", {paidSpin(gold, reSpin(board(gold), line, 2000))});
    startAutoSpins(10);
    scene().hud().setAutoSpins(2);
    game->until("the paid spin", [this] { return reels().spinning(); });
    untilReelsRest();
    game->until("the re-spin", [this] { return reels().spinning(); });
    untilReelsRest();
    game->wait(0.5s);  // its lines are drawn, and the total is credited
    const Seconds credited = scheduler().now();
    game->until("the next paid spin", [this] { return requests("spin").size() == 2; });
    EXPECT_LT((scheduler().now() - credited).count(), 0.1);
    settle();
}

// A re-spin turns as long as a stored free spin: each stops 1.4 s after its board, which it has as it starts.
TEST_F(Theme1019, AReSpinTurnsAsLongAsAStoredFreeSpin) {
    const auto turning = [this] {
        game->until("a spin", [this] { return reels().spinning(); });
        const Seconds from = scheduler().now();
        untilReelsRest();
        return (scheduler().now() - from).count();
    };
    game->force("free");
    spin();
    tapWhenUp("1019_ui_btn_play");
    untilReelsRest();  // the first, whose board the reply brings
    const double stored = turning();
    settle();

    answer("spin", {paidSpin(gold, reSpin(board(gold), "", 0) + "," + reSpin(board(gold), "", 0))});
    spin();
    untilReelsRest();
    for (const int reSpin : {1, 2}) EXPECT_NEAR(turning(), stored, 0.02) << reSpin;
    settle();
}

// The end screen shows the server's total over the prize as the bet, whatever the bet was, grouped as the
// amounts are.
TEST_F(Theme1019, TheWheelsEndShowsTheTotalOverThePrizeAsTheBet) {
    const Coins total = 6'000'000;
    spinTheWheel(total, 5000, 4);
    game->until("1019_ui_btn_collect", 20s);
    EXPECT_NE(scene().hud().bets.curBetNum(), 1200);
    EXPECT_EQ(game->text("baseWin"), "5:000");
    EXPECT_EQ(game->text("bet"), "1:200");
    EXPECT_EQ(game->text("totalWin"), "6:000:000");
    settle();
    EXPECT_EQ(shownCoins(), balance + total);
}

// The wheel's panel stands 200 left of the screen's centre with its middle 25 below the screen's top, and the
// greatest prize stands in it from 100 points in, clear of the caption at its left end.
TEST_F(Theme1019, TheWheelsPrizeStandsInItsPanelRightOfTheCaption) {
    spinTheWheel(40000, 40000, 1);
    game->until(
        "the prize", [this] { return game->text("openNumLabel") == "40:000"; }, 20s);
    const Node& label = game->node("openNumLabel");
    const Rect panel = label.parent()->screenBox();
    const Rect prize = label.screenBox();
    EXPECT_NEAR(panel.center().x, screenCenter().x - 200, 0.5);
    EXPECT_NEAR(panel.center().y, screenSize().height - 25, 0.5);
    EXPECT_NEAR(prize.left() - panel.left(), 100, 0.5);
    EXPECT_NEAR(prize.bottom() - panel.bottom(), 5, 0.5);
    EXPECT_LE(prize.right(), panel.right());
    EXPECT_LE(prize.top(), panel.top());
    settle();
}

}  // namespace
}  // namespace glim::test
