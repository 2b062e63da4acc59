// The lion's column wild and its pause, the rounds of five, the bonus symbols that count, and the wilds of
// the sweeping light.
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr const char* columnWild = "1018_wild_long_anim";
constexpr Seconds delaytostop = 0.82s;  // four column delays, four cells' travel and 0.3 s

const std::string losingBoard =
    R"([["101801","101802","101803","101804"],["101805","101806","101807","101808"],
    ["101801","101802","101803","101804"],["101805","101806","101807","101808"],
    ["101801","101802","101803","101804"]])";
// A wild in every row of the third reel, and a line of three on the top row through it.
const std::string wildColumnBoard =
    R"([["101801","101802","101803","101804"],["101801","101806","101807","101808"],
    ["111801","111801","111801","111801"],["101805","101806","101807","101808"],
    ["101801","101802","101803","101804"]])";
// Three wilds and a tall symbol's part make no column.
const std::string nearlyWildBoard =
    R"([["101801","101802","101803","101804"],["101801","101806","101807","101808"],
    ["111801","111801","111801","101802"],["101805","101806","101807","101808"],
    ["101801","101802","101803","101804"]])";
// Bonus symbols on reels 2 to 4, and on the first and last, where they do not count.
const std::string bonusBoard =
    R"([["161801_2","161801_1","101803","101804"],["161801_2","161801_1","101807","101808"],
    ["101801","161801_2","161801_1","101804"],["101805","101806","101807","161801_2"],
    ["101801","101802","161801_2","161801_1"]])";

std::string paidSpin(std::string_view board, std::string_view fields) {
    return SpinReply{.coin = 99'550, .board = std::string(board), .fields = std::string(fields)}.text();
}

// The board with a wild column pays 100 on the top line.
std::string batch(const std::vector<std::string>& boards) {
    SpinReply batch{.act = 3, .coin = 99'550, .boards = boards};
    for (const std::string& board : boards) {
        batch.results.push_back(board == wildColumnBoard ? topLineWin : noWin);
        if (board == wildColumnBoard) batch.totalWinBet += 100;
    }
    return batch.text();
}

struct Theme1018 : PlayTest {
    Theme1018() {
        startIn(1018);
        reels().columnStopped.listen(reels(), [this](int col) {
            if (col == 1) firstColumnStops.push_back(scheduler().now());
        });
    }

    void untilReelsTurn() {
        game->until("the reels' start", [this] { return reels().spinning(); });
    }
    // Plays the round up to the start pop-up, presses it, and waits for the first free spin's rest.
    void startRound(std::vector<std::string> boards, std::string_view way = R"("bonusGameWay":1,)") {
        answer("spin", {paidSpin(bonusBoard, way), batch(boards)});
        spin();
        game->until("start_btn", 20s);
        game->wait(0.5s);
        game->tap("start_btn");
        untilReelsRest();
    }
    // From a free spin's rest to the next one's start.
    Seconds pauseAfter(Seconds rest) {
        untilReelsTurn();
        return scheduler().now() - rest;
    }
    bool cellShown(Cell cell) { return reels().symbolAt(cell) && reels().symbolAt(cell)->visible(); }

    std::vector<Seconds> firstColumnStops;
};

// A reel of wilds stands as the lion over its column and holds the next free spin back; three wilds and
// another symbol do not.
TEST_F(Theme1018, TheColumnWildHoldsTheNextFreeSpinBack) {
    startRound({wildColumnBoard, nearlyWildBoard, losingBoard, losingBoard, losingBoard});
    const Seconds firstRest = scheduler().now();
    game->wait(0.6s);
    const std::vector<const Armature*> lions = playing(columnWild);
    ASSERT_EQ(lions.size(), 1u);
    EXPECT_NEAR(lions[0]->screenBox().center().x, screenCenter().x, 1);
    EXPECT_FALSE(cellShown({3, 4}));

    // Half a second to the result, and 3.3 s from there.
    EXPECT_NEAR(pauseAfter(firstRest).count(), 0.5 + 3.3, 0.05);
    EXPECT_TRUE(cellShown({3, 4}));
    EXPECT_TRUE(playing(columnWild).empty());
    untilReelsRest();
    const Seconds secondRest = scheduler().now();
    game->wait(0.6s);
    EXPECT_TRUE(playing(columnWild).empty());
    EXPECT_NEAR(pauseAfter(secondRest).count(), 0.5 + 1.5, 0.05);
    settle();
}

// On the round's last spin the lion roars on under the end pop-up, until the next spin, and its column's
// wilds show no effects of their own while the lines take turns.
TEST_F(Theme1018, TheLastFreeSpinsColumnWildRepeatsUntilTheNextSpin) {
    startRound({losingBoard, losingBoard, losingBoard, losingBoard, wildColumnBoard});
    game->until("collect_btn", 60s);
    game->wait(3s);
    ASSERT_EQ(playing(columnWild).size(), 1u);
    EXPECT_FALSE(playing(columnWild)[0]->movement().empty());
    game->tap("collect_btn");
    settle();
    EXPECT_EQ(playing(columnWild).size(), 1u);
    EXPECT_FALSE(cellShown({3, 4}));
    bool framed = false;
    for (int step = 0; step < 30; ++step) {
        framed = framed || !playing("1018_public_anim").empty();
        EXPECT_TRUE(playing("1018_111801_anim").empty());
        game->wait(0.1s);
    }
    EXPECT_TRUE(framed);
    answer("spin", {paidSpin(losingBoard, "")});
    spin();
    untilReelsTurn();
    EXPECT_TRUE(playing(columnWild).empty());
    settle();
}

// On a paid spin the reels still draw a reel of wilds as one picture, but a wild that wins plays on its own
// cell, not in the picture's middle.
TEST_F(Theme1018, APaidSpinsWinningWildPlaysOnItsCellInAReelOfWilds) {
    const std::string secondRow =
        R"({"winTotal":100,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3}]})";
    answer("spin", {SpinReply{.coin = 99'550, .board = wildColumnBoard, .result = secondRow}.text()});
    spinToResult();
    EXPECT_TRUE(playing(columnWild).empty());
    game->until(
        "the line's turn", [] { return !playing("1018_111801_anim").empty(); }, 10s);
    ASSERT_EQ(playing("1018_111801_anim").size(), 1u);
    const Vec2 at = playing("1018_111801_anim")[0]->position();
    EXPECT_DOUBLE_EQ(at.x, screenCenter().x);
    EXPECT_DOUBLE_EQ(at.y, 85 + 2 * 121 + 60.5);
    settle();
}

// Every round has five spins, whatever the way; only reels 2 to 4 celebrate; the first free spin stops the
// whole least spin time after a late batch is in, however long it took.
TEST_F(Theme1018, EveryRoundIsFiveAndOnlyTheMiddleReelsCelebrate) {
    const std::string paid = paidSpin(bonusBoard, R"("bonusGameWay":3,)");
    game->server().filterReplies([paid, next = 0](const std::string& id, const std::string& frame) mutable {
        if (id != "spin") return std::vector{frame};
        return next++ == 0 ? std::vector{paid} : std::vector<std::string>{};  // the batch comes by hand
    });
    spin();
    game->until("the celebration", [] { return !playing("1018_191801_anim").empty(); });
    EXPECT_EQ(playing("1018_191801_anim").size(), 3u);
    game->until("start_btn", 20s);
    EXPECT_EQ(game->text("numlabel"), "5");
    EXPECT_TRUE(playing("1018_191801_anim").empty());

    firstColumnStops.clear();
    game->tap("start_btn");
    game->until("the batch's request", [this] { return requests("spin").size() == 2; });
    game->wait(1s);
    game->server().sendRaw(batch({losingBoard, losingBoard, losingBoard, losingBoard, losingBoard}) + "#");
    const Seconds sent = scheduler().now();
    untilReelsRest();
    EXPECT_EQ(game->text("spin_left_label"), "5/5");
    // The second free spin stops the least spin time after its start: the first takes at least as long from
    // the batch, as its board came late.
    untilReelsTurn();
    const Seconds started = scheduler().now();
    untilReelsRest();
    ASSERT_EQ(firstColumnStops.size(), 2u);
    EXPECT_GE((firstColumnStops[1] - started).count(), delaytostop.count());
    EXPECT_GE((firstColumnStops[0] - sent).count(), (firstColumnStops[1] - started).count());
    game->until("collect_btn", 60s);
    EXPECT_EQ(firstColumnStops.size(), 5u);
    game->tap("collect_btn");
    settle();
}

// A bonus symbol dances at its middle, one whose lower half lies below the window at the window's lower edge,
// and one that shows in the top row at the window's upper edge, whichever half stands there.
TEST_F(Theme1018, EachBonusDancesWhereItsRowsSay) {
    const double upperEdge = 85 + 4 * 121, lowerEdge = 85;
    // The upper half alone in the top row, and then both halves in rows 1 and 2 of the third reel; the lower
    // half alone in the bottom row of the fourth.
    const std::string halves =
        R"([["101801","101802","101803","101804"],["161801_1","101806","101807","101808"],
        ["161801_2","161801_1","101803","101804"],["101805","101806","101807","161801_2"],
        ["101801","101802","101803","101804"]])";
    const std::pair<std::string, std::vector<double>> boards[] = {
        {bonusBoard, {upperEdge, 85 + 2 * 121, lowerEdge}},
        {halves, {upperEdge, upperEdge, lowerEdge}},
    };
    for (const auto& [board, heights] : boards) {
        answer("spin", {paidSpin(board, R"("bonusGameWay":1,)"),
                        batch({losingBoard, losingBoard, losingBoard, losingBoard, losingBoard})});
        spin();
        game->until("the celebration", [] { return !playing("1018_191801_anim").empty(); });
        std::vector<const Armature*> dancers = playing("1018_191801_anim");
        std::ranges::sort(dancers, {}, [](const Armature* dancer) { return dancer->position().x; });
        ASSERT_EQ(dancers.size(), heights.size());
        for (std::size_t k = 0; k < dancers.size(); ++k) {
            SCOPED_TRACE(k + 2);
            EXPECT_DOUBLE_EQ(dancers[k]->position().x, screenCenter().x - 425 + 170 * (k + 1.5));
            EXPECT_DOUBLE_EQ(dancers[k]->position().y, heights[k]);
        }
        settle();
    }
}

// The last wild comes 0.8 s after the reels are let go. One that is still due when they come to rest, as in
// auto spin, where they stop at once, is dropped, and those laid go with the rest: none stays into the next
// spin.
TEST_F(Theme1018, TheLightsWildsGoWhenTheReelsRest) {
    const auto wilds = [] {
        return std::ranges::count_if(drive::shownNodes(), [](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && dynamic_cast<const SlotMachineLayer*>(sprite->parent()) &&
                   sprite->image().name == "111801.png";
        });
    };
    for (const bool autoSpin : {false, true}) {
        SCOPED_TRACE(autoSpin);
        answer("spin",
               {paidSpin(losingBoard, R"("dhWildPos":[{"posCol":1,"posRow":1},{"posCol":3,"posRow":2},)"
                                      R"({"posCol":5,"posRow":4}],)")});
        if (autoSpin) {
            startAutoSpins(10);
            scene().hud().setAutoSpins(1);
        } else {
            spin();
        }
        game->until("the light", [] { return !playing("1018_light_anim").empty(); });
        std::ptrdiff_t most = 0;
        while (reels().spinning()) {
            most = std::max(most, wilds());
            if (!autoSpin) {
                EXPECT_FALSE(scene().hud().button("btn_stop").enabled());
            }
            game->wait(0.05s);
        }
        EXPECT_GE(most, 2);
        for (int step = 0; step < 30; ++step) {
            EXPECT_EQ(wilds(), 0) << step;
            game->wait(0.1s);
        }
        settle();
    }
}

// The score fades in over a second and then pulses, a second a step; a touch stops it, whole, and sends the
// title off at once, the score jumping 0.5 s later.
TEST_F(Theme1018, TheBigWinScoreFadesInAndPulsesUntilATouch) {
    answer("spin",
           {SpinReply{.coin = 99'550, .board = losingBoard, .result = topLineWin, .bigWin = 1}.text()});
    spin();
    game->until("bigwinNum", 20s);
    const Node& score = game->node("bigwinNum");
    const std::pair<double, double> expected[] = {{0, 1}, {255, 1}, {255, 1.2}};  // opacity, scale
    for (const auto& [opacity, scale] : expected) {
        if (&opacity != &expected[0].first) game->wait(1s);
        EXPECT_NEAR(score.opacity(), opacity, 1);
        EXPECT_NEAR(score.scale().x, scale, 0.01);
    }
    game->wait(0.5s);  // halfway back to 1
    const Armature& title = *playing("1018_bigwin_anim").front();
    game->tap(screenCenter());
    game->wait(0.05s);
    EXPECT_EQ(title.playing(), "1018_bigwin_anim_disappear");
    const double halted = score.scale().x;
    EXPECT_NEAR(halted, 1.1, 0.02);
    game->wait(0.4s);
    EXPECT_EQ(score.scale().x, halted);  // it stands until the jump
    game->wait(0.2s);
    EXPECT_GT(score.scale().x, halted);
    settle();
    EXPECT_TRUE(scene().idle());
}

}  // namespace
}  // namespace glim::test
