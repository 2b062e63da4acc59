// The red envelopes after some paid spins, the dragon's breath in the free spins, and how many free spins a
// reply wins.
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

// Its top line pays 20 coins: three J. 101707 stands on four cells.
const std::string board =
    R"([["101701","101702","101703","101704"],["101701","101707","101705","101706"],
    ["101701","101702","101707","101708"],["101703","101704","101705","101706"],
    ["101707","101708","101703","101704"],["101705","101706","101707","101708"]])";
const std::string topLine = R"({"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1","winLineNum":3})";
const std::string bonusBoard =
    R"([["101701","101702","101703","101704"],["161701","101702","101705","101706"],
    ["101701","161701","101707","101708"],["101703","101704","161701","101706"],
    ["101707","101708","101703","101704"],["101705","101706","101707","101708"]])";
// Five high symbols, in columns 2, 3, 4 and 6.
const std::string hotBoard =
    R"([["101701","101702","101703","101704"],["101705","101702","101703","101704"],
    ["101701","101706","101707","101702"],["101703","101704","101701","101708"],
    ["101702","101701","101703","101704"],["101701","101702","101703","101709"]])";

std::string paidSpin(std::string_view shown, std::string_view fields, Coins coin = 100'000, Coins win = 0,
                     std::string_view lines = "") {
    return SpinReply{.coin = coin,
                     .board = std::string(shown),
                     .result = fmt::format(R"({{"winTotal":{},"spinWins":[{}]}})", win, lines),
                     .fields = std::string(fields)}
        .text();
}

// The free spins in turn; those that `breathe` carry the dragon's breath.
std::string batch(int spins, std::vector<int> breathe = {}, std::string_view fields = "") {
    SpinReply reply{.act = 3, .coin = 99'250, .fields = std::string(fields)};
    for (int i = 0; i < spins; ++i) {
        const bool hot = std::ranges::count(breathe, i) > 0;
        reply.boards.push_back(hot ? hotBoard : board);
        reply.results.push_back(
            fmt::format(R"({{"winTotal":0,"spinWins":[],"changeBoard":{}}})", hot ? 1 : 0));
    }
    return reply.text();
}

struct Theme1017 : PlayTest {
    Theme1017() { startIn(1017); }

    static int countOf(std::string_view name) {
        int count = 0;
        for (const Node* node : drive::shownNodes()) count += node->name() == name;
        return count;
    }
    void untilFreeSpinsStart() {
        game->until("1017_ui_btn_play", 30s);
        game->tap("1017_ui_btn_play");
    }
};

// The win box shows the board's own win and the balance stops short of the award while the envelopes wait;
// after the pick the win counts on to the award and the balance to the server's, with coin piles.
TEST_F(Theme1017, AFiveTimesEnvelopeShowsThePlainWinFirstAndThenTheAward) {
    answer("spin", {paidSpin(board, R"("addBoard":{"addType":2,"winTotal":100},)", 100'900, 20, topLine)});
    spin();
    untilPickable();
    EXPECT_EQ(shownWin(), 20);
    EXPECT_EQ(shownCoins(), 100'900 - 100 + 20);
    EXPECT_FALSE(drive::find("pile_1"));
    EXPECT_FALSE(drive::find("Polyline")) << "no lines before the pick";

    game->wait(20s);  // the envelopes wait, however long
    ASSERT_TRUE(drive::find("pick_1"));
    game->tap("pick_3");
    game->tap(Vec2{568 - 280, 320});  // a second pick, on the left envelope, changes nothing
    game->until("award", 5s);
    game->wait(1s);
    const std::tuple<const char*, const char*, bool> opened[] = {
        {"award", "1017_ui_side_sence_14.png", false}, {"left_1", "", true}, {"left_2", "", true}};
    std::set<std::string> others;
    for (const auto& [name, image, grey] : opened) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sprite(name));
        if (*image) {
            EXPECT_EQ(sprite(name)->image().name, image);
        } else {
            others.insert(sprite(name)->image().name);
        }
        EXPECT_EQ(greyed(*sprite(name)), grey);
    }
    EXPECT_EQ(others, (std::set<std::string>{"1017_ui_side_sence_13.png", "1017_ui_side_sence_15.png"}));
    // Every envelope stays, opened and in colour, under its picture, also as the award flies.
    for (const Seconds later : {0s, 1s}) {
        game->wait(later);
        for (const auto& [card, picture] :
             {std::pair{"card_1", "left_1"}, {"card_2", "left_2"}, {"card_3", "award"}}) {
            SCOPED_TRACE(card);
            const Node* envelope = drive::find(card);
            ASSERT_TRUE(envelope);
            EXPECT_FALSE(greyed(*envelope));
            EXPECT_TRUE(drawnUnder(*envelope, *sprite(picture)));
        }
    }
    EXPECT_EQ(shownWin(), 20);
    settle();
    EXPECT_EQ(shownWin(), 100);
    EXPECT_EQ(shownCoins(), 100'900);
    EXPECT_TRUE(drive::find("Polyline"));
    EXPECT_EQ(requests("spin").size(), 1u);
}

// A touch before the third envelope has come in picks nothing; whichever is picked later shows the server's
// type, the others the other two once each.
TEST_F(Theme1017, EveryEnvelopeOpensOnTheServersTypeAndAnEarlyTouchPicksNothing) {
    for (const auto& [type, picked] : {std::pair{1, "pick_1"}, {3, "pick_2"}, {2, "pick_3"}}) {
        SCOPED_TRACE(type);
        const std::string pick =
            type == 3
                ? R"("addBoard":{"addType":3,"winTotal":20,"changeEle":"101707","spinResult":{"winTotal":20,"spinWins":[)" +
                      std::string(topLine) + "]}},"
                : fmt::format(R"("addBoard":{{"addType":{},"winTotal":40}},)", type);
        answer("spin", {paidSpin(board, pick, 100'000, type == 3 ? 0 : 20, type == 3 ? "" : topLine)});
        spin();
        game->until("pick_1", 30s);
        game->tap(Vec2{568 - 280, 320});
        game->wait(0.5s);
        EXPECT_FALSE(drive::find("award"));
        untilPickable();
        game->tap(picked);
        game->until("award", 5s);
        EXPECT_EQ(sprite("award")->image().name, fmt::format("1017_ui_side_sence_{}.png", 12 + type));
        settle();
    }
}

// Markers fly onto the four cells of 101707 0.3 s apart, and stay until the next spin; the lines and the
// win are the award's.
TEST_F(Theme1017, AWildEnvelopeMarksEveryCellOfItsSymbolAndShowsTheAwardsLines) {
    const std::string wilds =
        R"("addBoard":{"addType":3,"winTotal":300,"changeEle":101707,"spinResult":{"winTotal":300,"spinWins":[)" +
        std::string(topLine) + "," + R"({"winLineWay":"1_2,2_2,3_2,4_2,5_2,6_2","winLineNum":4})" + "]}},";
    answer("spin", {paidSpin(board, wilds, 100'000, 0)});
    spin();
    untilPickable();
    EXPECT_EQ(shownWin(), 0);
    game->tap("pick_2");
    game->until("wild_marker", 10s);
    const Seconds began = scheduler().now();
    game->until("the last marker's rest", [] {
        int resting = 0;
        for (const Node* node : drive::shownNodes())
            resting += node->name() == "wild_marker" && node->scale().x < 0.41;
        return resting == 4;
    });
    EXPECT_NEAR((scheduler().now() - began).count(), 1.7, 0.1);
    EXPECT_EQ(countOf("wild_marker"), 4);
    game->until("Polyline", 5s);
    EXPECT_EQ(linesDrawn(), 2);
    settle();
    EXPECT_EQ(shownWin(), 300);
    EXPECT_EQ(shownCoins(), 100'000);

    answer("spin", {paidSpin(board, "")});
    spin();
    EXPECT_FALSE(drive::find("wild_marker"));
    settle();
}

// The second and fourth free spins carry the breath: each high symbol burns into the wild, 0.1 s apart, and
// the others end as usual.
TEST_F(Theme1017, TheDragonsBreathTurnsEveryHighSymbolWildCellByCell) {
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)", 99'250), batch(5, {1, 3})});
    spin();
    untilFreeSpinsStart();
    game->until("dragon_breath", 30s);
    EXPECT_EQ(countOf("dragon_breath"), 5);
    const std::vector<Cell> hot{{2, 1}, {3, 2}, {3, 3}, {4, 4}, {6, 4}};
    game->until("the last wild", [&] { return reels().symbolAt(hot.back())->image().name == "111701.png"; });
    for (const Cell cell : hot) EXPECT_EQ(reels().symbolAt(cell)->image().name, "111701.png");
    EXPECT_NE(reels().symbolAt({1, 1})->image().name, "111701.png");
    settle();
    EXPECT_EQ(audio().timesPlayed("1017_wild_d.mp3"), 10);
    EXPECT_EQ(shownCoins(), 99'250);
}

// A way that the machine does not know keeps the last count, the first way's before any.
TEST_F(Theme1017, EachWayHasItsCountAndScatterNumOrTheBatchOverrulesIt) {
    const std::tuple<std::string, int, int> cases[] = {{R"("bonusGameWay":0,)", 5, 5},
                                                       {R"("bonusGameWay":3,)", 15, 15},
                                                       {R"("bonusGameWay":2,"scatterNum":7,)", 7, 7},
                                                       {R"("bonusGameWay":9,)", 7, 7},
                                                       {R"("bonusGameWay":4,)", 25, 4}};
    for (const auto& [fields, count, spins] : cases) {
        SCOPED_TRACE(fields);
        answer("spin", {paidSpin(bonusBoard, fields, 99'250), batch(spins, {}, R"("scatterNum":12,)")});
        spin();
        game->until("1017_ui_btn_play", 30s);
        EXPECT_EQ(game->text("freeSpinCount"), std::to_string(count));
        EXPECT_EQ(game->text("spin_left_label"), fmt::format("{}/{}", count, count));
        game->tap("1017_ui_btn_play");
        game->until("the batch", [this] { return reels().spinning(); });
        untilReelsRest();
        EXPECT_EQ(game->text("spin_left_label"), fmt::format("{}/{}", spins, spins));
        settle();
        EXPECT_EQ(shownCoins(), 99'250);
    }
}

// Both free-spin pop-ups darken the screen with "blackbg.png" at opacity 200.
TEST_F(Theme1017, BothFreeSpinPopupsStandOverTheBlackBackdrop) {
    game->force("free");
    spin();
    for (const char* button : {"1017_ui_btn_play", "1017_ui_btn_collect"}) {
        SCOPED_TRACE(button);
        game->until(button, 120s);
        game->wait(0.5s);
        expectPopupBackdrop(200);
        game->tap(button);
    }
    settle();
}

// The next free spin follows 0.1 s after a spin without lines ends, and 1.5 s after one with lines; a spin
// ends 0.5 s after the reels rest.
TEST_F(Theme1017, AFreeSpinWithoutLinesIsFollowedSoonerThanOneWithLines) {
    SpinReply free{.act = 3, .coin = 99'250};
    for (const bool won : {false, true, false}) {
        free.boards.push_back(board);
        free.results.push_back(
            won ? fmt::format(R"({{"winTotal":20,"spinWins":[{}],"changeBoard":0}})", topLine)
                : R"({"winTotal":0,"spinWins":[],"changeBoard":0})");
    }
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)", 99'250), free.text()});
    spin();
    untilFreeSpinsStart();
    for (const double expected : {0.6, 2.0}) {
        SCOPED_TRACE(expected);
        game->until("a free spin", [this] { return reels().spinning(); });
        untilReelsRest();
        const Seconds rest = scheduler().now();
        game->until("the next free spin", [this] { return reels().spinning(); });
        EXPECT_NEAR((scheduler().now() - rest).count(), expected, 0.05);
    }
    settle();
}

// Lanterns in the first two columns, so that each column after them may complete the free spins.
const std::string firstTwo =
    R"([["161701","101702","101703","101704"],["101701","161701","101705","101706"],
    ["101701","101702","101707","101708"],["101703","101704","101705","101706"],
    ["101707","101708","101703","101704"],["101705","101706","101707","101708"]])";

// The glow stands on each column that may complete the feature, 10 below the reels' middle, a fiftieth larger
// than its picture.
TEST_F(Theme1017, TheGlowStandsBelowTheReelsMiddleAFiftiethLarger) {
    answer("spin", {paidSpin(firstTwo, R"("bonusGameWay":1,)")});
    Owner listener;
    std::vector<int> columns;
    reels().bonusThree.listen(listener, [&](int col) {
        const auto glows = playing("1017_column_effect");
        ASSERT_EQ(glows.size(), 1u);
        const ReelGrid& grid = reels().grid();
        EXPECT_EQ(glows[0]->position(),
                  (Vec2{grid.columnCenter(col).x, grid.origin.y + grid.cell.height * grid.rownum / 2 - 10}));
        EXPECT_EQ(glows[0]->scale(), (Vec2{1.02, 1.02}));
        columns.push_back(col);
    });
    spin();
    untilReelsRest();
    EXPECT_THAT(columns, testing::ElementsAre(3, 4, 5, 6));
}

// The first glow plays the lanterns' suspense once on its own, beside the suspense that runs until the glow
// goes.
TEST_F(Theme1017, TheFirstGlowSoundsTheSuspenseTwice) {
    answer("spin", {paidSpin(firstTwo, R"("bonusGameWay":1,)")});
    Owner listener;
    std::vector<int> plays;
    reels().bonusThree.listen(listener, [&](int) { plays.push_back(audio().timesPlayed("1017_jias2.mp3")); });
    spin();
    untilReelsRest();
    EXPECT_THAT(plays, testing::ElementsAre(2, 3, 3, 3));  // columns 3 to 6; column 4 starts it over
}

struct Theme1017Shapes : PlayTest {};

// Both screens stand the six columns 175 apart from 525 left of the middle, in the one frame: on a tablet the
// outer 13 points of the first and last columns lie beyond the screen's edges.
TEST_F(Theme1017Shapes, TheReelsStandAsOnAWideScreenInTheSameFrame) {
    for (const Size pixels : {Size{1136, 640}, Size{1024, 768}}) {
        SCOPED_TRACE(pixels.width);
        options.pixels = pixels;
        start();
        drive::enter(*game, 1017);
        std::set<double> columns;
        for (const Sprite* symbol : picturesShown("1017"))
            if (symbol->image().name[4] != '_') columns.insert(symbol->screenBox().center().x);
        std::set<double> expected;
        for (int col = 0; col < 6; ++col) expected.insert(pixels.width / 2 - 525 + 87.5 + 175 * col);
        EXPECT_EQ(columns, expected);
        EXPECT_EQ(spritesShown("1017_bg_2"), 1);
        EXPECT_EQ(picturesShown("1017_bg_2")[0]->image().name, "1017_bg_2.png");
    }
}

}  // namespace
}  // namespace glim::test
