// The sun's rays over held reels and the sand crusher, against literal replies.
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr const char* strike = "1015_freespin_effect_anim_1";

// The board already holds the wilds at (2,1) and (4,3).
const std::string wildBoard =
    R"([["101501","101502","101503","101504"],["111501","101506","101507","101508"],
    ["101501","101502","101503","101504"],["101505","101506","111501","101508"],
    ["101501","101502","101503","101504"]])";

struct Theme1015 : PlayTest {
    Theme1015() { startIn(1015); }

    bool stopEnabled() const { return scene().hud().button("btn_stop").enabled(); }

    void answerCrusher(const std::string& open, const std::string& left, Coins winBet, Coins total) {
        answer(
            "bonusGame",
            {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":250000,"bigWin":0,
            "result":{{"openPicsType":{},"leftPicsType":{},"winBet":{},"winTotalBet":{}}}}}}})",
                         open, left, winBet, total)});
    }
};

// A ray strikes each listed cell a second apart and leaves its wild when it has played out; the reels turn on
// until the last wild is in, nobody may stop them, and the veil lifts by itself after the spin.
TEST_F(Theme1015, TheSunStrikesTheListedWildsWhileTheReelsAreHeld) {
    answer("spin", {SpinReply{.board = wildBoard,
                              .fields = R"("dhWildPos":[{"posCol":2,"posRow":1},{"posCol":4,"posRow":3}],)"}
                        .text()});
    spin();
    game->until("the veil", [] { return drive::find("wild_veil") != nullptr; });
    const Seconds laid = scheduler().now();
    std::vector<double> strikes;  // when each ray was first seen
    std::size_t wildsAtRest = 0;
    while (reels().spinning()) {
        const std::size_t rays = playing(strike).size();
        if (rays > strikes.size()) strikes.push_back((scheduler().now() - laid).count());
        EXPECT_FALSE(stopEnabled());
        game->wait(1 / 60.0 * 1s);
    }
    wildsAtRest = seen("random_wild").size();
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[0], 1, 0.05);
    EXPECT_NEAR(strikes[1], 2, 0.05);
    EXPECT_EQ(wildsAtRest, 2u);
    EXPECT_TRUE(drive::find("wild_veil"));
    game->wait(3.5s);
    EXPECT_FALSE(drive::find("wild_veil"));
    settle();
    EXPECT_TRUE(scene().idle());
}

// A cell listed twice is struck twice and gets two wilds; the reels go only once the last ray has played out.
TEST_F(Theme1015, ACellListedTwiceIsStruckTwice) {
    answer("spin", {SpinReply{.board = wildBoard,
                              .fields = R"("dhWildPos":[{"posCol":2,"posRow":1},{"posCol":4,"posRow":3},)"
                                        R"({"posCol":2,"posRow":1}],)"}
                        .text()});
    spin();
    game->until("the veil", [] { return drive::find("wild_veil") != nullptr; });
    const Seconds laid = scheduler().now();
    std::vector<double> strikes;
    while (reels().spinning()) {
        if (playing(strike).size() > strikes.size()) strikes.push_back((scheduler().now() - laid).count());
        game->wait(1 / 60.0 * 1s);
    }
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[2], 3, 0.05);
    std::vector<Vec2> wilds;
    for (const Json& wild : seen("random_wild")) {
        const auto rect = wild["rect"].map([](const Json& n) { return n.number(); });
        wilds.push_back(Vec2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
    }
    ASSERT_EQ(wilds.size(), 3u);
    EXPECT_NEAR((wilds[2] - wilds[0]).length(), 0, 0.5);
    settle();
}

// Each find marks its row; after the last listed pick the win counts up once, the castles left crumble in
// grey, and the balance moves only when the result pop-up is collected.
TEST_F(Theme1015, TheCrusherMarksEachFindAndCreditsOnlyAtCollection) {
    answerCrusher("[2,5,1,2]", "[3,4]", 7'500, 22'500);
    game->force("bonus");
    spin();
    game->until("start_btn", 30s);
    game->wait(0.6s);
    game->tap("start_btn");
    game->until("pick_1", 10s);
    const Coins balance = scene().counters().shownCoins();

    game->tap("pick_3");
    game->tap("pick_4");  // still crumbling: ignored
    game->wait(1s);
    EXPECT_EQ(seen("tick").size(), 1u);
    for (const char* pick : {"pick_5", "pick_9", "pick_12"}) {
        game->tap(pick);
        game->wait(1s);
    }
    EXPECT_EQ(seen("tick").size(), 3u);
    EXPECT_EQ(seen("coin_mark").size(), 1u);
    game->wait(2.5s);
    EXPECT_EQ(game->text("win_label"), "7:500");
    EXPECT_EQ(seen("left").size(), 16u);
    EXPECT_EQ(scene().counters().shownCoins(), balance);

    game->until("score_label", 6s);
    EXPECT_EQ(game->text("score_label"), "7:500");
    EXPECT_EQ(game->text("win_label"), "22:500");
    game->wait(1s);
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    game->tap("close_btn");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 250'000);
    EXPECT_TRUE(scene().idle());
}

// Every winning symbol's effect and frame is cut to the reel window, but a scatter's dance is not. After the
// crusher the lines of the spin that opened it come back one at a time, at the cycle's first turn.
TEST_F(Theme1015, EffectsKeepToTheWindowAndTheLinesComeBackInTurns) {
    const auto clipped = [](const Node& node) {
        for (const Node* n = node.parent(); n; n = n->parent())
            if (dynamic_cast<const RectClip*>(n)) return true;
        return false;
    };
    answer("spin", {SpinReply{.board = R"([["101501","111501","101506","191501"],["101501","101502","101503",
                              "191501"],["101501","101502","101503","191501"],["101501","101502","101503",
                              "101504"],["101501","101502","101503","101504"]])",
                              .result = R"({"winTotal":900,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1",
                              "winLineNum":5},{"winLineWay":"1_2,2_1,3_1,4_1,5_1","winLineNum":5},
                              {"winLineWay":"1_3,2_1,3_1,4_1,5_1","winLineNum":3},
                              {"winLineWay":"1_4,2_4,3_4,4_1,5_1","winLineNum":3}]})"}
                        .text()});
    struct Case {
        int turn;  // of the line cycle
        std::string animation;
        bool clipped;
    };
    spinToResult();
    game->wait(2.1s);
    for (const auto& [turn, animation, inside] : std::vector<Case>{{1, "1015_normal_effect", true},
                                                                   {2, "1015_111501_anim", true},
                                                                   {3, "1015_101506_anim", true},
                                                                   {4, "1015_191501_anim", false}}) {
        SCOPED_TRACE(animation);
        game->until(
            animation, [&] { return !playing(animation).empty(); }, 2.2s);
        ASSERT_FALSE(playing(animation).empty());
        for (const Armature* effect : playing(animation)) EXPECT_EQ(clipped(*effect), inside);
    }
    game->server().filterReplies({});
    settle();

    answerCrusher("[1]", "[2,3,4,5]", 100, 300);
    game->force("bonus");
    spin();
    game->until("start_btn", 30s);
    game->wait(0.6s);
    game->tap("start_btn");
    game->until("pick_1", 10s);
    game->tap("pick_1");
    game->until("close_btn", 20s);
    game->wait(1s);
    game->tap("close_btn");
    game->until("the end pop-up's close", [] { return !drive::find("close_btn"); });
    game->wait(0.1s);
    EXPECT_EQ(linesDrawn(), 0);
    game->wait(2.1s);
    EXPECT_EQ(linesDrawn(), 1);
    settle();
}

// The title loops twice and, with no movement of its own to leave by, fades in 0.3 s while the score jumps.
TEST_F(Theme1015, TheBigWinTitleFadesAsTheScoreJumps) {
    const std::string plainBoard =
        R"([["101501","101502","101503","101504"],["101501","101506","101507","101508"],
        ["101501","101502","101503","101504"],["101501","101506","101507","101508"],
        ["101501","101502","101503","101504"]])";
    answer("spin", {SpinReply{.board = plainBoard, .result = bigTopLineWin, .bigWin = 1}.text()});
    spin();
    game->until("the title", [this] { return !playing("1015_bigwin_anim").empty(); });
    const Armature& title = *playing("1015_bigwin_anim").front();
    game->until("the fade", [&] { return title.opacity() < 255; });
    const Seconds fading = scheduler().now();
    EXPECT_GT(game->node("bigwinNum").scale().x, 1);  // the jump has begun
    game->until("the title's end", [&] { return title.opacity() == 0; });
    EXPECT_NEAR((scheduler().now() - fading).count(), 0.3, 0.05);
    EXPECT_TRUE(drive::find("bigwinNum"));  // the score is still on its way
    settle();
    EXPECT_TRUE(scene().idle());
}

// The scatters' dance walks every column, as the bonus's does: a scatter in column 5 dances with the three
// that won the spins.
TEST_F(Theme1015, EveryScatterOnTheBoardDances) {
    const std::string board = R"([["101501","101502","101503","101504"],["191501","101502","101503","101504"],
        ["191501","101502","101503","101504"],["191501","101502","101503","101504"],
        ["191501","101502","101503","101504"]])";
    answer("spin", {SpinReply{.coin = 250'000, .board = board, .fields = R"("scatterNum":8,)"}.text()});
    spin();
    game->until(
        "the dance", [] { return !playing("1015_191501_anim").empty(); }, 20s);
    EXPECT_EQ(playing("1015_191501_anim").size(), 4u);
}

// The scatters' dance leaves the spin's lines taking their turns and its five-of-a-kind banner standing.
TEST_F(Theme1015, TheScattersDanceLeavesTheLinesAndTheBanner) {
    const std::string board = R"([["101501","101502","101503","101504"],["191501","101502","101503","101504"],
        ["191501","101502","101503","101504"],["191501","101502","101503","101504"],
        ["101501","101502","101503","101504"]])";
    const std::string twoLines = R"({"winTotal":900,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2",
        "winLineNum":5},{"winLineWay":"1_3,2_3,3_3,4_3,5_3","winLineNum":3}]})";
    answer("spin",
           {SpinReply{.coin = 250'000, .board = board, .result = twoLines, .fields = R"("scatterNum":8,)"}
                .text()});
    spin();
    game->until(
        "the dance", [] { return !playing("1015_191501_anim").empty(); }, 20s);
    EXPECT_NE(drive::find("FiveOfAKind"), nullptr);
    for (int step = 0; step < 20 && !drive::find("start_btn"); ++step) {
        EXPECT_GT(linesDrawn(), 0) << step;
        game->wait(0.2s);
    }
}

}  // namespace
}  // namespace glim::test
