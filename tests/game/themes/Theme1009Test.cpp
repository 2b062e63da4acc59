// The camera's sweep over held reels and the tile hunt, against literal replies.
#include "app/machine/FeaturePopup.h"
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

constexpr const char* camera = "1009_canema_anim";

// The board already holds the wilds at (2,1) and (4,3).
const std::string wildBoard =
    R"([["100901","100902","100903","100904"],["110901","100906","100907","100908"],
    ["100901","100902","100903","100904"],["100905","100906","110901","100908"],
    ["100901","100902","100903","100904"]])";

std::string paidSpin(std::string fields) {
    return SpinReply{.board = wildBoard, .fields = std::move(fields)}.text();
}

std::string tile(int type, Coins betNum, Coins winBetNum) {
    return fmt::format(R"({{"type":{},"betNum":{},"winBetNum":{}}})", type, betNum, winBetNum);
}

std::string tiles(const std::vector<std::string>& list) {
    return fmt::format("[{}]", fmt::join(list, ","));
}

struct Theme1009 : PlayTest {
    Theme1009() { startIn(1009); }

    bool stopEnabled() const { return scene().hud().button("btn_stop").enabled(); }
    std::size_t shown(std::string_view name) { return seen(name).size(); }
    std::size_t closedTiles() {
        const std::vector<Json> nodes = drive::execute(*game, "tree")["nodes"].items();
        return std::ranges::count(nodes, Json("1009_game_element.png"),
                                  [](const Json& n) { return n["image"]; });
    }
    Vec2 cell(int col, int row) {
        return {screenCenter().x - 400 + (col - 0.5) * 164, 75 + (4.5 - row) * 120};
    }

    void enterTiles(const std::string& result) {
        enterBonus(result, "1009_ui_btn_play");
        game->until("pickCount");
    }
};

// The camera comes a second after the reply, snaps each listed cell in turn and leaves its wild there; a cell
// off the board is passed over. The reels turn on until a second after the last shot, and nobody may stop
// them; the pictures go once the spin is read, and the reels show the wilds themselves.
TEST_F(Theme1009, TheCameraLaysTheListedWildsWhileTheReelsAreHeld) {
    answer("spin", {paidSpin(R"("dhWildPos":[{"posCol":2,"posRow":1},{"posCol":7,"posRow":2},
        {"posCol":4,"posRow":3}],)")});
    spin();
    game->until("the camera", [] { return !playing(camera).empty(); });
    const Seconds came = scheduler().now();
    EXPECT_NEAR((playing(camera).front()->position() - (cell(2, 1) + Vec2{0, 5})).length(), 0, 0.5);

    std::vector<std::pair<double, std::size_t>> wilds;  // when each count was first seen
    while (reels().spinning()) {
        const std::size_t count = shown("random_wild");
        if (wilds.empty() || wilds.back().second != count)
            wilds.emplace_back((scheduler().now() - came).count(), count);
        EXPECT_FALSE(stopEnabled());
        game->wait(1 / 60.0 * 1s);
    }
    // One shot lasts 1.2 s; the glide 0.2 s and the aim 1 s.
    ASSERT_EQ(wilds.size(), 3u);
    EXPECT_NEAR(wilds[1].first, 1.2, 0.05);
    EXPECT_NEAR(wilds[2].first, 3.6, 0.05);
    EXPECT_GE((scheduler().now() - came).count(), 4.6);
    EXPECT_TRUE(playing(camera).empty());
    std::vector<Vec2> places;
    for (const Json& wild : seen("random_wild")) {
        const auto rect = wild["rect"].map([](const Json& n) { return n.number(); });
        places.push_back(Vec2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
    }
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NEAR((places[1] - (cell(4, 3) + Vec2{0, 5})).length(), 0, 1);

    game->wait(0.4s);
    EXPECT_EQ(shown("random_wild"), 2u);
    game->wait(0.2s);
    EXPECT_EQ(shown("random_wild"), 0u);
    for (const Cell at : {Cell{2, 1}, Cell{4, 3}})
        EXPECT_EQ(reels().symbolAt(at)->image().name, "110901.png");
    settle();

    // An empty list brings no camera, and the stop button comes on as usual.
    answer("spin", {paidSpin(R"("dhWildPos":[],)")});
    spin();
    game->until(
        "the stop button", [this] { return stopEnabled(); }, 3s);
    EXPECT_TRUE(playing(camera).empty());
    settle();
}

// A cell listed twice gets two pictures, a shot and its 1.2 s of gliding and aiming apart, the camera
// standing over it all the while.
TEST_F(Theme1009, ACellListedTwiceIsSnappedTwice) {
    answer("spin", {paidSpin(R"("dhWildPos":[{"posCol":2,"posRow":1},{"posCol":2,"posRow":1}],)")});
    spin();
    game->until("the camera", [] { return !playing(camera).empty(); });
    const Seconds came = scheduler().now();
    const Vec2 over = cell(2, 1) + Vec2{0, 5};
    std::vector<double> wilds;  // when each was first seen
    while (reels().spinning()) {
        if (shown("random_wild") > wilds.size()) wilds.push_back((scheduler().now() - came).count());
        for (const Armature* shooting : playing(camera))
            EXPECT_NEAR((shooting->position() - over).length(), 0, 0.5);
        game->wait(1 / 60.0 * 1s);
    }
    ASSERT_EQ(wilds.size(), 2u);
    EXPECT_NEAR(wilds[0], 1.2, 0.05);
    EXPECT_NEAR(wilds[1], 1.2 + 1.2 + 1.2, 0.05);
    EXPECT_GE((scheduler().now() - came).count(), 4.6);
    settle();
}

// Whichever tile is turned shows the next pick; the lion ends the hunt, and a moment later the tiles left
// turn on what the list still holds, as many as it holds.
TEST_F(Theme1009, EachTurnShowsTheNextPickAndTheLionRevealsTheRest) {
    const int betNum = 3;
    enterTiles(fmt::format(
        R"({{"winTotleBet":{},"winAwards":{},"awards":[{{"type":1,"betNum":300}},
        {{"type":2,"betNum":500}}]}})",
        2400 * betNum,
        tiles({tile(1, 1500, 1500 * betNum), tile(1, 400, 400 * betNum), tile(2, 500, 500 * betNum)})));
    std::vector<std::pair<std::string, std::string>> labels;
    for (const char* pick : {"pick_9", "pick_1", "pick_14"}) {
        game->tap(pick);
        labels.emplace_back(game->text("pickCount"), game->text("tileWin"));
    }
    EXPECT_THAT(labels,
                ElementsAre(std::pair{"1X", "4:500"}, std::pair{"2X", "5:700"}, std::pair{"3X", "7:200"}));
    std::vector<std::string> values;
    for (const Json& label : seen("tile_value")) values.push_back(label["text"].text());
    EXPECT_THAT(values, ElementsAre("1500", "400"));

    game->wait(0.12s);
    EXPECT_EQ(shown("tile_value"), 3u);
    EXPECT_EQ(shown("left_lion"), 1u);
    EXPECT_EQ(closedTiles(), 9u);
    // Taps after the lion take nothing.
    game->tap("pick_5");
    EXPECT_EQ(game->text("pickCount"), "3X");
    EXPECT_EQ(closedTiles(), 9u);

    game->until("totalWin", 4s);
    EXPECT_EQ(game->text("totalWin"), "7:200");
    const int asked = requests("bonusGame").at(0)["param"]["betNum"].integer();
    EXPECT_EQ(requests("bonusGame").at(0)["mapId"], 1009);
    EXPECT_EQ(game->text("betNum"), std::to_string(asked));
    EXPECT_EQ(game->text("baseWin"), atlasText(7200 / asked));
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 250'000);
}

// A lion on the first turn ends the hunt at once, and a list that runs out without one ends it too.
TEST_F(Theme1009, TheHuntEndsAtTheLionOrWhereTheListRunsOut) {
    for (const auto& [picks, counter] : {std::pair{tiles({tile(2, 300, 300)}), "1X"},
                                         std::pair{tiles({tile(1, 100, 100), tile(1, 200, 200)}), "2X"}}) {
        enterTiles(fmt::format(R"({{"winTotleBet":300,"winAwards":{},"awards":[]}})", picks));
        game->tap("pick_2");
        game->tap("pick_3");
        game->tap("pick_4");
        EXPECT_EQ(game->text("pickCount"), counter);
        EXPECT_EQ(game->text("tileWin"), "300");
        game->until("totalWin", 4s);
        settle();
        EXPECT_TRUE(scene().idle());
    }
}

// The glow stands 10 points above its column's middle at first and on the middle later. After a big win
// the lines take turns, but not after one on an auto run's last spin.
TEST_F(Theme1009, TheLaterGlowStandsLowerAndALastAutoSpinsBigWinLeavesTheLinesStill) {
    // Bonuses in columns 2 and 3 hold column 4 back, and scatters in 1 and 3 then column 5.
    answer("spin", {SpinReply{.board = R"([["190901_2","190901_1","100903","100904"],["160901_2","160901_1",
                              "100903","100904"],["160901_2","160901_1","190901_2","190901_1"],["100901",
                              "100902","100903","100904"],["100901","100902","100903","100904"]])",
                              .fields = R"("bonusGameWay":1,)"}
                        .text()});
    spin();
    std::vector<Vec2> glows;
    while (reels().spinning()) {
        for (const Armature* glow : playing("1009_effect_three_anim"))
            if (glows.empty() || (glows.back() - glow->position()).length() > 0.5)
                glows.push_back(glow->position());
        game->wait(1 / 60.0 * 1s);
    }
    const double x = screenCenter().x;
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_NEAR((glows[0] - Vec2{x + 174, 325}).length(), 0, 0.5);
    EXPECT_NEAR((glows[1] - Vec2{x + 338, 315}).length(), 0, 0.5);
    game->server().filterReplies({});
    settle();

    for (const bool lastAutoSpin : {false, true}) {
        SCOPED_TRACE(lastAutoSpin);
        game->force("big");
        if (lastAutoSpin) {
            startAutoSpins(10);
            scene().hud().setAutoSpins(1);
        } else {
            spin();
        }
        settle();
        const int drawn = linesDrawn();
        ASSERT_GT(drawn, 1);
        game->wait(2.5s);
        EXPECT_EQ(linesDrawn(), lastAutoSpin ? drawn : 1);
    }
}

// A spin that brings a big win with the bonus shows the big win alone: no celebration and no game follow.
TEST_F(Theme1009, ABigWinDropsTheBonusWonWithIt) {
    game->force("bonus-with-big");
    spin();
    game->until("bigwinNum", 30s);
    settle();
    EXPECT_TRUE(requests("bonusGame").empty());
    EXPECT_TRUE(playing("1009_160901_anim").empty());
    expectAtRest();
}

}  // namespace
}  // namespace glim::test
