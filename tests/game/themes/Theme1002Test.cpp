// The big cards and the cannon.
#include "app/theme1002/Fusion.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

// A word for each column from the left: a digit is that plain symbol, w the wild and x the double wild.
Board boardOf(std::string_view columns) {
    // Five columns of four rows, so the text must hold five words of four signs with single spaces
    // between them.
    Board board(5, 4);
    for (const Cell cell : board.cells()) {
        // Columns and rows count from 1, and each word takes five places with its space: column 2,
        // row 3 reads index 1 * 5 + 2 = 7. A digit becomes its symbol by addition, so '9' gives
        // 100209.
        const char sign = columns[(cell.col - 1) * 5 + cell.row - 1];
        board[cell] = {sign == 'w' ? 110201 : sign == 'x' ? 110202 : 100200 + (sign - '0')};
    }
    return board;
}

// The movement's name holds the number of fused columns, then 1 to 4 for the symbols 6 to 9: five
// columns of 9 give "5_41", two of 7 give "2_21". A wild may stand in for the symbol, but not in a
// column's first cell, and a double wild or another symbol ends the run. Fewer than two columns,
// or a low symbol such as 5, give no card.
TEST(Fusion1002, LeadingColumnsOfOneHighSymbolFuse) {
    const std::pair<const char*, const char*> cases[] = {
        {"9999 9w99 9www 9999 999w", "1002_Fusion_anim_active5_41"},
        {"7777 77w7 7717 7777 7777", "1002_Fusion_anim_active2_21"},
        {"6666 6666 6x66 6666 6666", "1002_Fusion_anim_active2_11"},
        {"8888 8888 8888 w888 8888", "1002_Fusion_anim_active3_31"},
        {"7777 8888 8888 8888 8888", ""},
        {"7177 7777 7777 7777 7777", ""},
        {"5555 5555 5555 5555 5555", ""},
        {"wwww wwww 9999 9999 9999", ""},
        {"9999 99x9 9999 9999 9999", ""},
    };
    for (const auto& [columns, movement] : cases) {
        const auto fusion = theme1002::checkBigCard(boardOf(columns));
        // An empty string in the table stands for no fusion at all.
        EXPECT_EQ(fusion ? fusion->movement() : "", movement) << columns;
    }
}

struct Theme1002 : PlayTest {
    Theme1002() { startIn(1002); }

    static bool linesShown() { return drive::find("Polyline") != nullptr; }
};

// The card still plays 3.2 s after the reels rest and is gone by 3.5 s; the lines and the balance
// must wait for it. The second spin has a plain line, which must show within 0.6 s, so nothing of
// the hold may carry over.
TEST_F(Theme1002, ABigCardHoldsBackTheLinesAndTheResultOfItsOwnSpinOnly) {
    game->force("fusion-3");
    spin();
    untilReelsRest();
    game->wait(3.2s);
    EXPECT_EQ(playing("1002_Fusion_anim").size(), 1u);
    EXPECT_FALSE(linesShown());
    // The server has already booked the win, so the balance shown stays below its coins until the
    // card has gone.
    EXPECT_LT(scene().counters().balance(), game->server().coins());
    game->wait(0.3s);
    EXPECT_TRUE(playing("1002_Fusion_anim").empty());
    EXPECT_TRUE(linesShown());
    EXPECT_EQ(scene().counters().balance(), game->server().coins());
    settle();

    game->force("line");
    spin();
    untilReelsRest();
    game->wait(0.6s);
    EXPECT_TRUE(linesShown());
    EXPECT_TRUE(scene().idle());
}

TEST_F(Theme1002, TheCannonLaysUpToSevenWildsInColumnOrderWhileTheReelsTurn) {
    // Eight shots asked for must still lay seven wilds, and none asked for must lay none.
    for (const auto& [scenario, shots] : {std::pair{"cannon-0", 0u}, {"cannon-7", 7u}, {"cannon-8", 7u}}) {
        SCOPED_TRACE(scenario);
        game->force(scenario);
        spin();
        game->until("1002_ui_btn_play");
        game->wait(1s);
        game->tap("1002_ui_btn_play");
        untilReelsRest();

        std::vector<std::pair<double, double>> places;
        // Negating y puts the higher of two wilds in one column first, so sorted pairs run from
        // left to right and then downwards. The list keeps the order in which the armatures are
        // found, which is what the check is about.
        for (const Armature* wild : playing("1002_wild_anim"))
            places.emplace_back(wild->position().x, -wild->position().y);
        EXPECT_EQ(places.size(), shots);
        EXPECT_TRUE(std::ranges::is_sorted(places));
        game->wait(0.6s);
        EXPECT_TRUE(playing("1002_wild_anim").empty());

        settle();
        EXPECT_EQ(playing("1002_bg_anim").at(0)->playing(), "1002_bg_anim");
    }
}

TEST_F(Theme1002, ABigWinAndATriggerTakeTheButtonsAway) {
    for (const auto& [scenario, show] :
         {std::pair{"big", "1002_bigwin_anim"}, {"cannon-0", "1002_160201_anim"}}) {
        SCOPED_TRACE(scenario);
        game->force(scenario);
        spin();
        game->until(show, [&] { return !playing(show).empty(); });
        EXPECT_FALSE(scene().hud().button("btn_lobby").enabled());
        settle();
        expectAtRest();
    }
}

// A big win on the spin that wins free spins runs beside their dance: the bonus symbols dance with its
// fanfare, the start pop-up opens after their third loop while the show still stands, and play stays locked
// from the show's end until the pop-up is pressed.
TEST_F(Theme1002, ABigWinOnTheTriggerRunsBesideTheDance) {
    game->force("free-with-big");
    spin();
    game->until(
        "the fanfare", [] { return audio().timesPlayed("1002_bigwin.mp3") > 0; }, 30s);
    // Both times below are measured from the fanfare: the dance must begin within 0.02 s of it,
    // and the show must end 5.8 s after it.
    const Seconds fanfare = scheduler().now();
    game->until("the dance", [] { return !playing("1002_160201_anim").empty(); });
    EXPECT_NEAR((scheduler().now() - fanfare).count(), 0, 0.02);
    game->until("1002_ui_btn_play");
    EXPECT_TRUE(bigWinShown()) << "the pop-up opens over the show";
    game->until("the show's end", [] { return !bigWinShown(); });
    EXPECT_NEAR((scheduler().now() - fanfare).count(), 5.8, 0.05);
    // With the show over and the pop-up still unpressed, only the pop-up can be holding the lock
    // that is checked here.
    game->wait(0.5s);
    EXPECT_TRUE(drive::find("1002_ui_btn_play"));
    EXPECT_FALSE(scene().idle());
    EXPECT_FALSE(scene().hud().button("btn_lobby").enabled());
    settle();
    expectAtRest();
}

TEST_F(Theme1002, TheLinesTakeTurnsBehindALevelUp) {
    game->force("level-up");
    spin();
    game->until("LevelUpLayer");
    game->wait(2.5s);
    EXPECT_FALSE(scene().idle());
    EXPECT_FALSE(playing("1002_single_effect").empty());
}

}  // namespace
}  // namespace glim::test
