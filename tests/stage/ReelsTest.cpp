/*
 * Spins a five-by-three reel widget in simulated time and checks its pictures and events. The
 * fixture writes the events into one string: a column's number when it stops, "(4?" when an
 * anticipation run starts for column 4, ")" when a run ends and "." when the spin does. Tests
 * compare the whole string, so order and repeats count too.
 */
#include "platform/reels/SlotReelWidget.h"
#include "tests/stage/StageTest.h"

namespace glim::test {
namespace {

constexpr ReelGrid grid{.colnum = 5, .rownum = 3, .cell = {10, 10}, .clip = {50, 30}};
constexpr CellString bonus{160101};

struct Reels : StageTest {
    Reels() {
        for (const char* name : {"100101.png", "100102.png", "110101.png", "160101.png"})
            picture(name, 10, 10);
        picture("190101.png", 10, 20);
        picture("long.png", 10, 30);
        // Neighbouring cells differ, so a column that rests one cell off is noticed: column 1
        // holds 100101, 100102, 100101.
        for (const Cell cell : board.cells()) board[cell] = {100101 + (cell.col + cell.row) % 2};

        reels.setBonusCheckType(CheckType::columns2To4);
        reels.showInitBoard(board);
        reels.columnStopped.listen(reels, [this](int col) { trace += std::to_string(col); });
        reels.bonusThree.listen(reels, [this](int col) { trace += fmt::format("({}?", col); });
        reels.removeBonusThree.listen(reels, [this] { trace += ")"; });
        reels.spinEnd.listen(reels, [this] { trace += "."; });
    }

    // Returns with the reels still turning, so a test can stop, hold or reset them before it runs
    // on.
    void spinTo(const Board& result) {
        reels.makeSpin();
        run(0.5s);
        reels.receiveResultData(result);
    }

    Rect boxAt(Cell cell) const { return reels.symbolAt(cell)->screenBox(); }
    std::string imageAt(Cell cell) const { return reels.symbolAt(cell)->image().name; }

    Board board{5, 3};
    SlotReelWidget& reels = scene().addChild<SlotReelWidget>(0, grid, 100102);
};

TEST_F(Reels, TheyLoopUntilTheirBoardIsInAndThenRestOnItUnaidedFromLeftToRight) {
    reels.setAElementVisible({1, 1}, false);
    reels.makeSpin();
    run(10s);
    board[{3, 2}] = {110101};
    reels.receiveResultData(board);
    run(1.5s);
    EXPECT_EQ(trace, "");

    run(5s);
    EXPECT_EQ(trace, "12345.");
    for (const Cell cell : board.cells()) {
        EXPECT_EQ(imageAt(cell), fmt::format("{}.png", board[cell].id));
        EXPECT_NEAR((boxAt(cell).center() - grid.center(cell)).length(), 0, 1e-6);
        EXPECT_TRUE(reels.symbolAt(cell)->visible());
    }
}

TEST_F(Reels, AStopActsAtOnceAndOnlyOnce) {
    spinTo(board);
    // The loop covers 1.4 s, less than the 1.5 s in which the test above sees no column stop
    // unaided. Repeated calls must add nothing to the trace.
    for (int i = 0; i < 14; ++i) {
        reels.stopNormalSpin();
        run(0.1s);
    }
    EXPECT_EQ(trace, "12345.");
}

TEST_F(Reels, AHoldOverridesAStopUntilItIsReleased) {
    spinTo(board);
    reels.makeSpinLoop(true);
    reels.stopNormalSpin();
    run(10s);
    EXPECT_EQ(trace, "");

    reels.makeSpinLoop(false);
    run(3s);
    EXPECT_EQ(trace, "12345.");
}

TEST_F(Reels, TwoFeatureSymbolsStartAnAnticipationRunUnlessItIsCalledOff) {
    // Columns 2 and 3 land one each, so the run is for column 4 and ends before column 5 stops.
    board[{2, 1}] = board[{3, 3}] = bonus;
    spinTo(board);
    run(8s);
    EXPECT_EQ(std::exchange(trace, ""), "123(4?4)5.");

    spinTo(board);
    reels.stopHighSpeed();
    run(8s);
    EXPECT_EQ(trace, "12345.");
}

TEST_F(Reels, ATallSymbolIsOnePictureEvenWhenUnmarkedAndCutByAnEdge) {
    // The second value names the half: 1 is the lower, 2 the upper. Heights count upwards, so in
    // column 1 the 20-high picture spans 20 to 40, cut by the clip's top at 30, and in column 2 it
    // spans -10 to 10.
    board[{1, 1}] = {190101, 1};
    board[{2, 3}] = {190101, 2};
    board[{3, 1}] = {190101, 2};
    board[{3, 2}] = {190101, 1};
    for (int row = 1; row <= 3; ++row) board[{5, row}] = {110101};
    reels.setWildLong(110101, "long.png", -1);
    spinTo(board);
    run(5s);

    EXPECT_NEAR(boxAt({1, 1}).bottom(), 20, 1e-6);
    EXPECT_NEAR(boxAt({2, 3}).bottom(), -10, 1e-6);
    EXPECT_EQ(reels.symbolAt({3, 1}), reels.symbolAt({3, 2}));
    EXPECT_EQ(reels.symbolAt({2, 4}), reels.symbolAt({2, 3}));
    EXPECT_EQ(reels.symbolAt({3, 4}), nullptr);
    EXPECT_EQ(imageAt({5, 2}), "long.png");
}

TEST_F(Reels, AResetBringsBackTheLastBoardWithoutAnEvent) {
    Board other = board;
    other[{1, 1}] = bonus;
    spinTo(other);
    // The result has not landed yet, so the board to return to is the one that the fixture showed
    // first.
    reels.resetSlot();
    run(5s);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(imageAt({1, 1}), "100101.png");
}

}  // namespace
}  // namespace glim::test
