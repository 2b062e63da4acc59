// The reels rising out of the frame around the jar game and coming back before the credit, against literal
// replies.
#include "app/machine/FeaturePopup.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

std::string jar(int type, Coins betNum, Coins winBetNum) {
    return fmt::format(R"({{"type":{},"betNum":{},"winBetNum":{}}})", type, betNum, winBetNum);
}

struct Theme1014 : PlayTest {
    Theme1014() { startIn(1014); }

    // The jars that the player opens, the values that those left show, and the game's total.
    void answerJars(const std::vector<std::string>& picks, Coins total, int bigWin = 0) {
        std::vector<std::string> rest;
        for (int value = 1; value <= 5; ++value)
            rest.push_back(fmt::format(R"({{"betNum":{}}})", value * 10));
        answer("bonusGame",
               {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":250000,
            "bigWin":{},"result":{{"winTotleBet":{},"winAwards":[{}],"awards":[{}]}}}}}})",
                            bigWin, total, fmt::join(picks, ","), fmt::join(rest, ","))});
    }

    // From the start pop-up's press.
    void startJars() {
        game->force("bonus");
        spin();
        game->until("start_btn", 30s);
        game->wait(0.6s);
        game->tap("start_btn");
    }

    bool hudShown() { return drive::find("btn_spin") != nullptr; }
    double backingWidth() {
        for (const Json& node : seen("Sprite"))
            if (node["image"].text("") == "1014_sence_side.png") return node["rect"][2].number();
        return 0;
    }
    Vec2 reelPlace() { return reels().symbolAt({1, 1})->screenBox().center(); }
    // Where each column stands.
    std::vector<double> columnHeights() {
        std::vector<double> heights;
        for (const auto& child : reels().children())
            if (dynamic_cast<const Reel*>(child.get())) heights.push_back(child->position().y);
        return heights;
    }

    // Grey ones in brackets, in the jars' order.
    std::vector<std::string> values() {
        std::vector<std::pair<std::pair<double, double>, std::string>> byPlace;
        for (const Json& label : seen("jar_value")) {
            const auto rect = label["rect"].map([](const Json& n) { return n.number(); });
            const std::string shown = label["text"].text();
            byPlace.push_back(
                {{-std::round(rect[1] / 50), rect[0]}, label["grey"].boolean() ? "(" + shown + ")" : shown});
        }
        std::ranges::sort(byPlace);
        std::vector<std::string> list;
        for (const auto& [place, shown] : byPlace) list.push_back(shown);
        return list;
    }
};

TEST_F(Theme1014, TheReelsRiseIntoTheBonusSceneAndComeBackBeforeTheWinIsCredited) {
    answerJars({jar(1, 100, 300), jar(1, 200, 500), jar(2, 50, 150)}, 2'850);
    const Vec2 atRest = reelPlace();
    const double backing = backingWidth();
    startJars();
    EXPECT_TRUE(hudShown());

    // The slide takes 0.3 s, the reels 1.3 s more; then the frame grows for 0.4 s and the game asks.
    game->wait(1.5s);
    EXPECT_TRUE(hudShown());
    EXPECT_GT(reelPlace().y, atRest.y + 5 * 117);
    EXPECT_TRUE(requests("bonusGame").empty());
    game->wait(0.2s);
    EXPECT_FALSE(hudShown());
    game->wait(0.4s);
    EXPECT_NEAR(backingWidth(), 2.3 * backing, 1);
    EXPECT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(requests("bonusGame")[0]["mapId"], 1014);
    game->until("pick_1");

    // One jar at a time: the second tap waits until the first jar has counted.
    game->tap("pick_4");
    game->tap("pick_5");
    game->wait(1.5s);
    EXPECT_THAT(values(), ElementsAre("100"));
    game->wait(0.2s);
    EXPECT_THAT(values(), ElementsAre("300"));
    game->wait(1.6s);
    EXPECT_EQ(game->text("win_label"), "300");
    EXPECT_EQ(game->text("picklabel"), "2X");
    game->tap("pick_5");
    game->wait(3.3s);
    EXPECT_EQ(game->text("win_label"), "800");
    EXPECT_EQ(game->text("picklabel"), "3X");

    // The exit shows its picture and values, counts to the total and turns the other eleven over.
    game->tap("pick_14");
    game->wait(0.8s);
    EXPECT_TRUE(drive::find("jar_exit"));
    game->wait(2.7s);
    EXPECT_EQ(game->text("win_label"), "2:850");
    game->wait(0.6s);
    EXPECT_THAT(values(), ElementsAre("(10)", "(20)", "(30)", "300", "500", "(40)", "(50)", "(10)", "(20)",
                                      "(30)", "(40)", "(50)", "(10)", "150"));

    game->until("score_label", 4s);
    EXPECT_EQ(game->text("score_label"), "950");
    EXPECT_EQ(game->text("time_label"),
              std::to_string(requests("bonusGame")[0]["param"]["betNum"].integer()));
    EXPECT_EQ(game->text("win_label"), "2:850");
    const Coins before = scene().counters().shownCoins();
    game->wait(1s);
    game->tap("close_btn");

    // The frame shrinks and the reels come down; only then is the win counted in.
    game->wait(1.6s);
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(scene().counters().shownCoins(), before);
    game->wait(0.4s);
    EXPECT_GT(scene().counters().shownCoins(), before);
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 250'000);
    EXPECT_NEAR(reelPlace().y, atRest.y, 0.5);
    EXPECT_NEAR(backingWidth(), backing, 1);
    EXPECT_TRUE(scene().idle());
}

// The win box counts the jars' total with the balance left alone, and the end pop-up follows the big win.
TEST_F(Theme1014, ABigWinInTheJarsCountsTheTotalFirstAndCreditsOnlyAfterTheReelsReturn) {
    answerJars({jar(1, 100, 9'000), jar(2, 50, 150)}, 45'000, 2);
    startJars();
    game->until("pick_1", 10s);
    const Coins balance = scene().counters().shownCoins();
    game->tap("pick_1");
    game->wait(3.7s);
    game->tap("pick_2");
    game->until("bigwinNum", 15s);
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    EXPECT_FALSE(drive::find("score_label"));
    game->until("score_label", 15s);
    const auto& result = dynamic_cast<FeaturePopup&>(game->node("FeaturePopup"));
    EXPECT_EQ(result.layout().label("win_label").text(), "45:000");
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 250'000);
    EXPECT_TRUE(scene().idle());
}

// A re-login while the reels slide away or back puts the machine in its set-up look, and the next spin turns
// in the window.
TEST_F(Theme1014, AReLoginInTheMiddleOfASlideLeavesTheSetUpLook) {
    const std::vector<double> atRest = columnHeights();
    const double backing = backingWidth();
    const double cell = 117;
    for (const bool away : {true, false}) {
        SCOPED_TRACE(away ? "away" : "back");
        answerJars({jar(2, 50, 150)}, 150);
        game->force("bonus");
        spin();
        // The pop-ups' countdowns start either slide.
        game->until("start_btn", 30s);
        if (away) {
            reconnectWhen([&] { return columnHeights()[0] > atRest[0] + 3 * cell; });
        } else {
            game->wait(0.6s);
            game->tap("start_btn");
            game->until("pick_1", 10s);
            game->tap("pick_1");
            game->until("close_btn", 15s);
            reconnectWhen([&] { return hudShown() && columnHeights()[4] < atRest[4] + 6 * cell; });
        }
        EXPECT_TRUE(scene().idle());
        game->wait(2s);
        EXPECT_THAT(columnHeights(), Pointwise(DoubleNear(0.5), atRest));
        EXPECT_NEAR(backingWidth(), backing, 1);
        EXPECT_TRUE(std::ranges::any_of(seen("Sprite"), [](const Json& node) {
            return node["image"].text("") == "1014_sence_inside.png";
        }));
        EXPECT_EQ(seen("LineNumPad").size(), 2u);
        EXPECT_TRUE(hudShown());

        spin();
        settle();
        EXPECT_THAT(columnHeights(), Pointwise(DoubleNear(0.5), atRest));
        expectAtRest();
    }
}

// The first free spin turns without the stop panel; from the second on it shows, and its button never comes
// on.
TEST_F(Theme1014, FreeSpinsAfterTheFirstShowTheStopPanelWithItsButtonOff) {
    const auto stopPanel = [] { return scene().hud().node("stopspin_layer").visible(); };
    game->force("free");
    spin();
    game->until("start_btn", 30s);
    game->wait(0.6s);
    game->tap("start_btn");
    game->until("the first free spin", [this] { return reels().spinning(); });
    EXPECT_FALSE(stopPanel());
    untilReelsRest();
    game->until("the second free spin", [this] { return reels().spinning(); });
    EXPECT_TRUE(stopPanel());
    game->wait(1.3s);
    EXPECT_FALSE(scene().hud().button("btn_stop").enabled());
    untilReelsRest();
    EXPECT_FALSE(scene().hud().button("btn_stop").enabled());
    settle();
    EXPECT_FALSE(stopPanel());
}

// In an auto run too: the stop panel of each free spin after the first hides the count of auto spins left,
// and its button stays off; the count comes back with the free spins' end, one fewer.
TEST_F(Theme1014, FreeSpinsInAnAutoRunHideTheCountAndKeepTheStopButtonOff) {
    Hud& hud = scene().hud();
    game->force("free");
    startAutoSpins(10);
    game->until("start_btn", 30s);
    game->until("the first free spin", [this] { return reels().spinning(); });
    untilReelsRest();
    for (int spin = 2; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        game->until("the next free spin", [this] { return reels().spinning(); });
        for (int step = 0; step < 8; ++step) {
            EXPECT_FALSE(hud.node("auto_num_bg").visible()) << step;
            EXPECT_FALSE(hud.button("btn_stop").enabled()) << step;
            game->wait(0.25s);
        }
        untilReelsRest();
    }
    game->until("close_btn", 60s);
    game->untilGone("close_btn", 10s);
    EXPECT_TRUE(hud.node("auto_num_bg").visible());
    EXPECT_EQ(hud.label("autoleft_label1").text(), "9");
}

// The tournament panel and the jackpot's title come back as the result pop-up is pressed, not once the reels
// have come back down.
TEST_F(Theme1014, TheSidePanelsComeBackAtTheResultPopupsPress) {
    store().set(JackpotDefaultBetKey, 1);
    enterScene("MainScene");  // again, with the jackpot's title
    game->until("the enter reply", [] { return scene().idle(); });
    answerJars({jar(2, 50, 150)}, 150);
    startJars();
    game->until("pick_1", 10s);
    EXPECT_FALSE(drive::find("JackpotTitle"));
    game->tap("pick_1");
    tapWhenUp("close_btn", 15s);
    EXPECT_TRUE(drive::find("JackpotTitle"));
    settle();
    EXPECT_TRUE(drive::find("JackpotTitle"));
}

// At the free spins' start the button, the splash and the round's music all sound at the press, while the
// panel drops and before the free spins are asked for; at the jar game's the jackpot's title goes at the
// press, and the panel still takes its 0.3 s to drop.
TEST_F(Theme1014, TheStartPressesSoundAndClearTheSidesAsThePanelDrops) {
    store().set(JackpotDefaultBetKey, 1);
    enterScene("MainScene");  // again, with the jackpot's title
    game->until("the enter reply", [] { return scene().idle(); });
    game->force("free");
    spin();
    game->until("start_btn", 30s);
    game->wait(0.6s);
    audio().forgetPlayed();
    game->tap("start_btn");
    EXPECT_EQ(audio().music(), "1014_freespin.mp3");
    EXPECT_EQ(audio().timesPlayed("xg_kaijm.mp3"), 1);
    EXPECT_EQ(audio().timesPlayed("1014_shiban.mp3"), 1);
    EXPECT_TRUE(drive::find("FeaturePopup")) << "the panel still drops";
    EXPECT_EQ(requests("spin").size(), 1u);
    settle();

    answerJars({jar(2, 50, 150)}, 150);
    startJars();
    EXPECT_FALSE(drive::find("JackpotTitle"));
    EXPECT_TRUE(drive::find("FeaturePopup")) << "the panel still drops";
    game->wait(0.2s);
    EXPECT_TRUE(drive::find("FeaturePopup"));
    game->wait(0.2s);
    EXPECT_FALSE(drive::find("FeaturePopup"));
    settle();
    EXPECT_TRUE(drive::find("JackpotTitle"));
}

// A jar sounds as it is touched, before it opens; the big win lasts until its title's disappear has ended.
TEST_F(Theme1014, AJarSoundsAtTheTouchAndTheBigWinEndsWithItsTitle) {
    answerJars({jar(2, 50, 150)}, 150);
    startJars();
    game->until("pick_1", 10s);
    game->wait(0.5s);
    audio().forgetPlayed();
    game->tap("pick_1");
    EXPECT_EQ(audio().timesPlayed("1014_bonus_fp.mp3"), 1);
    settle();

    answer("spin", {SpinReply{.coin = 250'000,
                              .board = R"([["101401","101402","101403","101404"],["101405","101406","101407",
                              "101408"],["101401","101402","101403","101404"],["101405","101406","101407",
                              "101408"],["101401","101402","101403","101404"]])",
                              .result = bigTopLineWin,
                              .bigWin = 1}
                        .text()});
    spin();
    game->until(
        "the title", [this] { return !playing("1014_bigwin_anim").empty(); }, 20s);
    const Armature& title = *playing("1014_bigwin_anim").front();
    game->until(
        "the title's exit", [&] { return title.playing() == "1014_bigwin_anim_disappear"; }, 20s);
    const Seconds exit = scheduler().now();
    const Seconds length = title.duration("1014_bigwin_anim_disappear");
    game->until(
        "the show's end", [] { return !drive::find("BigWinLayer"); }, 10s);
    EXPECT_NEAR((scheduler().now() - exit).count(), length.count(), 0.05);
    settle();
}

// The pool's water in the jar game is stretched across until what it draws spans the screen's width.
TEST_F(Theme1014, TheJarGamesWaterSpansTheScreen) {
    answerJars({jar(2, 50, 150)}, 150);
    startJars();
    game->until("pick_1", 10s);
    const Node& pool = game->node("waterlayer");
    ASSERT_FALSE(pool.children().empty());
    const Node& water = *pool.children().front();
    double left = screenSize().width;
    double right = 0;
    for (const Node* node : drive::shownNodes()) {
        for (const Node* up = node->parent(); up; up = up->parent()) {
            if (up != &water) continue;
            const Rect box = node->screenBox();
            if (!box.empty()) left = std::min(left, box.left()), right = std::max(right, box.right());
            break;
        }
    }
    EXPECT_GE(right - left, screenSize().width - 1);
    EXPECT_NEAR(water.scale().y, 1, 1e-9);
    settle();
}

// The scatters' dance leaves the lines of the spin that won the free spins taking their turns; the bonus's
// takes them down.
TEST_F(Theme1014, TheScattersDanceLeavesTheLinesTakingTurns) {
    const std::string twoLines = R"({"winTotal":200,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2",
        "winLineNum":3},{"winLineWay":"1_3,2_3,3_3,4_3,5_3","winLineNum":3}]})";
    const std::string board = R"([["191401","101402","101403","101404"],["101401","101402","101403","101404"],
        ["191401","101402","101403","101404"],["101401","101402","101403","101404"],
        ["191401","101402","101403","101404"]])";
    answer("spin",
           {SpinReply{.coin = 250'000, .board = board, .result = twoLines, .fields = R"("scatterNum":8,)"}
                .text()});
    spin();
    game->until(
        "the dance", [] { return !playing("1014_191401_anim").empty(); }, 20s);
    for (int step = 0; step < 20 && !drive::find("start_btn"); ++step) {
        EXPECT_NE(drive::find("Polyline"), nullptr) << step;
        game->wait(0.2s);
    }
}

}  // namespace
}  // namespace glim::test
