// The board refill, whose wilds orbit the middle of the reels, and the wheel of planets, against literal
// replies.
#include "platform/storage/Store.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 90000;
constexpr const char* wildFigure = "1012_111201_anim";
constexpr const char* bonusBoard =
    R"([["161201","101202","101203","101204"],["101205","101206","101207","101208"],
    ["101209","161201","101201","101202"],["101203","101204","101205","101206"],
    ["101207","101208","161201","101209"]])";

// 100 on the second row.
constexpr const char* oneLine =
    R"({"winTotal":100,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3}]})";

// The server has put wilds at (1,1) and (3,2); a line of them on the second row wins.
std::string refillSpin(std::string_view cells) {
    const std::string result =
        fmt::format(R"({{"winTotal":100,"isRestEle":1,"dhWildPos":{},)"
                    R"("spinWins":[{{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3}}]}})",
                    cells);
    return SpinReply{.coin = balance,
                     .board = R"([["111201","101201","101202","101203"],["101204","101201","101205","101206"],
        ["101207","111201","101208","101209"],["101202","101201","101203","101204"],
        ["101205","101206","101207","101208"]])",
                     .result = result}
        .text();
}

// The wheel's own; the controls beneath it have a win label and a spin button of the same names.
const Node* onWheel(std::string_view name) {
    const Node* wheel = drive::find("TurnbaleGame");
    for (const Node* node : drive::shownNodes()) {
        if (node->name() != name) continue;
        for (const Node* up = node; up; up = up->parent())
            if (up == wheel) return node;
    }
    return nullptr;
}

std::string wheelPrize() {
    const Node* label = onWheel("win_label");
    return label ? dynamic_cast<const Label&>(*label).text() : std::string();
}

struct Theme1012 : PlayTest {
    Theme1012() { startIn(1012); }

    std::string picture(Cell cell) { return reels().symbolAt(cell)->image().name; }
    bool stopEnabled() {
        auto& stop = dynamic_cast<Button&>(game->node("btn_stop"));
        return stop.isShown() && stop.enabled();
    }

    // A spin with `result` that wins the wheel, and the wheel's reply: a prize of `prize`, `total` with the
    // bet.
    void answerWheel(Coins prize, Coins total, const char* result = noWin) {
        answerAll(
            {{"spin",
              {SpinReply{
                  .coin = balance, .board = bonusBoard, .result = result, .fields = R"("bonusGameWay":1,)"}
                   .text()}},
             {"bonusGame",
              {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{
                    "coin":{},"bigWin":0,"result":{{"winTotleBet":{},"winBonusAward":{{"betNum":{}}}}}}}}})",
                           balance + total, total, prize)}}});
    }
    // Spins, opens the wheel and spins it.
    void spinTheWheel() {
        spin();
        tapWhenUp("start_btn");
        game->until(
            "the wheel", [] { return onWheel("spin_btn") != nullptr; }, 30s);
        game->wait(0.5s);
        game->tap(onWheel("spin_btn")->screenBox().center());
    }
};

TEST_F(Theme1012, TheReelsStopOnDecoysAndTheWildsOrbitTheMiddleBeforeTheLinesShow) {
    // A cell off the board is skipped.
    answer("spin",
           {refillSpin(R"([{"posCol":1,"posRow":1},{"posCol":3,"posRow":2},{"posCol":7,"posRow":9}])")});
    spin();
    game->wait(1.5s);
    EXPECT_FALSE(stopEnabled());
    untilReelsRest();
    for (const Cell cell : {Cell{1, 1}, Cell{3, 2}})
        EXPECT_THAT(picture(cell), testing::MatchesRegex("10120[1-6].png"));

    // Both wilds turn on one circle, 214.5 from the middle of column 3 on the border of rows 2 and 3, and
    // the board is empty; the spin is not yet settled.
    game->wait(1.6s);
    const Vec2 middle{screenCenter().x + 2.5, 324};
    ASSERT_EQ(playing(wildFigure).size(), 2u);
    for (const Armature* wild : playing(wildFigure))
        EXPECT_NEAR((wild->position() - middle).length(), 214.5, 0.5);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_FALSE(reels().symbolAt(cell)->visible());
    EXPECT_FALSE(scene().idle());

    // Two wilds: the last turn ends at 3.1 s, eighteen symbols fly back from 3.6 s, 0.1 s apart, and the
    // spin settles 0.5 s after the last of them.
    game->until(
        "the settled spin", [this] { return scene().idle(); }, 10s);
    EXPECT_TRUE(playing(wildFigure).empty() || playing(wildFigure).size() == 1u);  // the winning wild's own
    for (const Cell cell : {Cell{1, 1}, Cell{3, 2}}) EXPECT_EQ(picture(cell), "111201.png");
    for (const Cell cell : Board(5, 4).cells()) EXPECT_TRUE(reels().symbolAt(cell)->visible());

    // The next spin, without a refill, lets the stop button on.
    answer("spin", {SpinReply{.coin = balance, .board = bonusBoard}.text()});
    spin();
    game->until("the stop button", [this] { return stopEnabled(); });
}

TEST_F(Theme1012, ARefillWithoutCellsEmptiesTheBoardAndFillsItAgain) {
    answer("spin", {refillSpin("[]")});
    spin();
    game->until("the stop button", [this] { return stopEnabled(); });
    untilReelsRest();
    game->wait(0.5s);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_FALSE(reels().symbolAt(cell)->visible());
    EXPECT_TRUE(playing(wildFigure).empty());
    game->until(
        "the settled spin", [this] { return scene().idle(); }, 10s);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_TRUE(reels().symbolAt(cell)->visible());
}

// Nine turns and the sector's angle, whichever way the last move goes; a prize that the wheel lacks stops on
// the first sector.
TEST_F(Theme1012, TheWheelRestsExactlyOnTheSectorOfThePrize) {
    const int bet = scene().hud().bets.curBetNum();
    const std::pair<Coins, double> cases[] = {{32000, 3280}, {2500, 3320}, {8000, 3560}, {777, 3240}};
    for (const auto& [prize, angle] : cases) {
        SCOPED_TRACE(prize);
        scene().counters().renewTotalCoin(balance);
        answerWheel(prize, prize * bet);
        spinTheWheel();
        EXPECT_EQ(requests("bonusGame").back()["param"]["betNum"], bet);
        game->until(
            "the prize", [&] { return wheelPrize() == atlasText(prize); }, 30s);
        EXPECT_DOUBLE_EQ(game->node("disk").rotation(), angle);
        game->until("collect_btn", 10s);
        EXPECT_EQ(game->text("winlabel"), atlasText(prize * bet));
        EXPECT_EQ(game->text("timerlabel"), std::to_string(bet));
        settle();
        EXPECT_EQ(scene().counters().shownCoins(), balance + prize * bet);
    }
}

// The bonus's celebration takes the spin's lines down, and the wheel leaves the side panels standing.
TEST_F(Theme1012, TheBonusHidesTheLinesAndLeavesTheSidePanels) {
    store().set(JackpotDefaultBetKey, 1);
    enterScene("MainScene");  // again, with the jackpot's title
    game->until("the enter reply", [] { return scene().idle(); });
    ASSERT_TRUE(drive::find("JackpotTitle"));
    const int bet = scene().hud().bets.curBetNum();
    answerWheel(777, 777 * bet, oneLine);
    spin();
    game->until(
        "the dance", [this] { return !playing("1012_161201_anim").empty(); }, 20s);
    EXPECT_EQ(linesDrawn(), 0);
    tapWhenUp("start_btn");
    game->until("spin_btn", 10s);
    EXPECT_TRUE(drive::find("JackpotTitle"));  // shown
    settle();
}

// Once the wheel's prize is collected, the spin's two lines come back together, then take turns every 3.3 s.
TEST_F(Theme1012, TheLinesComeBackAllAtOnceAfterTheWheelAndThenTakeTurns) {
    const char* const twoLines =
        R"({"winTotal":100,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3},
        {"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}]})";
    answerWheel(777, 777, twoLines);
    spinTheWheel();
    tapWhenUp("collect_btn");
    game->until(
        "the pop-up's leave", [] { return !drive::find("collect_btn"); }, 5s);
    game->wait(0.5s);
    EXPECT_EQ(linesDrawn(), 2);
    game->wait(3.3s);
    EXPECT_EQ(linesDrawn(), 1);
    settle();
}

// A lone line fades in afresh every 3.3 s, without going out of sight.
TEST_F(Theme1012, ALoneLineFadesInAgainWithoutBlinking) {
    answer("spin", {SpinReply{.coin = balance, .board = bonusBoard, .result = oneLine}.text()});
    spinToResult();
    const Seconds from = scheduler().now();
    bool faded = false;
    while (scheduler().now() - from < 7s) {
        ASSERT_EQ(linesDrawn(), 1) << (scheduler().now() - from).count();
        faded = faded || drive::find<Polyline>()->opacity() < 128;
        game->wait(0.05s);
    }
    EXPECT_TRUE(faded);
    settle();
}

// The big win's score grows from nothing to 0.8 in 0.2 s; a touch stops it there at once.
TEST_F(Theme1012, TheBigWinScoreGrowsAsItShows) {
    answer("spin", {SpinReply{.coin = balance,
                              .board = bonusBoard,
                              .result = R"({"winTotal":20000,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2",
                              "winLineNum":3}]})",
                              .bigWin = 1}
                        .text()});
    spin();
    game->until("bigwinNum", 20s);
    EXPECT_LT(game->node("bigwinNum").scale().x, 0.1);
    game->wait(0.1s);
    game->tap(screenCenter());
    game->wait(0.05s);
    EXPECT_EQ(game->node("bigwinNum").scale().x, 0.8);
    settle();
}

}  // namespace
}  // namespace glim::test
