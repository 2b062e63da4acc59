// The stone game of the valley against literal replies: five rows and the end screen, an end stone, a reply
// that comes late, and a spin that wins the game and free spins together.
#include <ranges>

#include "app/machine/FeaturePopup.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Coins balance = 250'000;

// Type and amount; `index` places it in its row's list, from 1.
std::string award(int type, Coins betNum, int index = 0) {
    return index ? fmt::format(R"({{"awardType":{},"betNum":{},"index":{}}})", type, betNum, index)
                 : fmt::format(R"({{"awardType":{},"betNum":{}}})", type, betNum);
}

std::string stage(std::initializer_list<std::string> awards) {
    return fmt::format("[{}]", fmt::join(awards, ","));
}

struct Rows {
    std::vector<std::string> stages;
    std::vector<std::string> picks;
};

std::string bonusReply(const Rows& rows, Coins total, int bigWin = 0) {
    std::string stages;
    for (std::size_t k = 0; k < rows.stages.size(); ++k)
        stages += fmt::format(R"("stage{}s":{},)", k + 1, rows.stages[k]);
    return fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":{},
        "exp":0,"level":1,"needExp":10000,"result":{{{}"winTotleBet":{},"winAwards":[{}]}}}}}})",
                       balance, bigWin, stages, total, fmt::join(rows.picks, ","));
}

// Stage by stage: a row of five amounts, a row with a win-all among its end and amounts, then three more.
const Rows fiveStages{
    .stages = {stage({award(1, 500), award(1, 600), award(1, 800), award(2, 500), award(3, 500)}),
               stage({award(1, 600), award(3, 600), award(2, 700), award(1, 1200), award(1, 800)}),
               stage({award(1, 800), award(1, 1200), award(1, 1600), award(2, 800), award(3, 800)}),
               stage({award(1, 1200), award(1, 1600), award(1, 2000), award(2, 1200), award(3, 1200)}),
               stage({award(1, 2000), award(1, 3000), award(1, 4000), award(2, 2000), award(3, 2000)})},
    .picks = {award(1, 800, 3), award(2, 700, 3), award(1, 1600, 3), award(1, 2000, 3), award(1, 4000, 3)}};

struct Theme1008 : PlayTest {
    Theme1008() { startIn(1008); }

    int bet() const { return scene().hud().bets.curBetNum(); }

    void enterStones() {
        game->force("bonus");
        spin();
        game->until("1008_ui_btn_paly_btn", 30s);
        game->wait(0.5s);
        game->tap("1008_ui_btn_paly_btn");
        game->until("stone_1_1");
    }

    static Vec2 centerOf(const Json& node) {
        const auto rect = node["rect"].map([](const Json& n) { return n.number(); });
        return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }

    std::string pictureOf(int stage, int col) {
        return seen(fmt::format("stone_{}_{}", stage, col)).at(0)["image"].text();
    }

    // What each stone of a row shows: its label or, without one, its picture.
    std::vector<std::string> row(int stage) {
        std::vector<std::string> shown;
        for (int col = 1; col <= 5; ++col) {
            const Vec2 stone = centerOf(seen(fmt::format("stone_{}_{}", stage, col)).at(0));
            std::string what = pictureOf(stage, col);
            for (const Json& label : seen("stone_label")) {
                if ((centerOf(label) - (stone - Vec2{0, 20})).length() < 1) what = label["text"].text();
            }
            shown.push_back(what);
        }
        return shown;
    }

    // Breaks the first stone of each row, until the end screen is up.
    void playStones() {
        game->until(
            "the end screen",
            [this] {
                if (drive::find("pick_1")) game->tap("pick_1");
                return drive::find("1008_ui_btn_collect") != nullptr;
            },
            60s);
    }
};

TEST_F(Theme1008, FiveStagesOpenEachRowOnItsAwardsOnceAndTheEndScreenShowsTheReply) {
    const Coins total = (800 + 3900 + 1600 + 2000 + 4000) * Coins{bet()};
    answer("bonusGame", {bonusReply(fiveStages, total)});
    enterStones();
    EXPECT_EQ(requests("bonusGame").at(0)["param"]["betNum"], bet());

    const std::vector<std::vector<std::string>> rows = {
        {"500", "600", "800", "WIN All", "1008_extract_item_11.png"},
        {"600", "1008_extract_item_11.png", "WIN All", "1200", "800"},
        {"800", "1200", "1600", "WIN All", "1008_extract_item_11.png"},
        {"1200", "1600", "2000", "WIN All", "1008_extract_item_11.png"},
        {"2000", "3000", "4000", "WIN All", "1008_extract_item_11.png"}};
    const std::string sums[] = {"800", "4700", "6300", "8300", "12300"};
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE(s);
        // A stone of the next row does nothing until this one's pick has been taken.
        if (s < 5) game->tap(fmt::format("stone_{}_2", s + 1));
        game->tap(fmt::format("pick_{}", 6 - s));
        game->wait(s == 2 ? 1.7s : 0.7s);
        EXPECT_EQ(dynamic_cast<Armature&>(game->node(fmt::format("light_{}", s))).playing(),
                  fmt::format("1008_extract_text_1_{}", s));
        if (s == 5) break;
        EXPECT_THAT(row(s), UnorderedElementsAreArray(rows[s - 1]));
        EXPECT_EQ(row(s)[5 - s], rows[s - 1][2]);
        EXPECT_EQ(game->text("winTotalBetLable"), sums[s - 1]);
        EXPECT_EQ(pictureOf(s + 1, 1), "Dinosaur_Stone1.png");
    }
    // The end comes 2 s after the last light comes on, whatever its row is still doing.
    game->wait(1.2s);
    EXPECT_TRUE(drive::find("stone_1_1"));
    game->until("1008_ui_btn_collect", 0.2s);
    EXPECT_FALSE(drive::find("stone_1_1"));
    EXPECT_EQ(game->text("bonusWin"), atlasText(total));
    EXPECT_EQ(game->text("baseWin"), atlasText(12'300));
    EXPECT_EQ(game->text("bet"), std::to_string(bet()));
    game->wait(0.5s);
    game->tap("1008_ui_btn_close");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance);
}

// The row opens, the next takes the active picture but cannot be picked, and the end follows 1 s and 2 s
// later.
TEST_F(Theme1008, AnEndStoneAtTheFirstStageEndsTheGameWithTheRepliesFigures) {
    answer("bonusGame", {bonusReply({.stages = {fiveStages.stages[0]}, .picks = {award(3, 500, 5)}}, 0)});
    enterStones();
    // A stone takes a touch anywhere on its picture, up to its corner.
    const Rect stone = game->node("stone_1_1").screenBox();
    game->tap(Vec2{stone.right() - 1, stone.top() - 1});
    EXPECT_EQ(row(1)[0], "End");
    game->wait(0.7s);
    EXPECT_EQ(pictureOf(2, 3), "Dinosaur_Stone1.png");
    EXPECT_FALSE(drive::find("pick_1"));
    game->wait(2.8s);
    EXPECT_TRUE(drive::find("stone_1_1"));
    game->until("1008_ui_btn_collect", 0.4s);
    EXPECT_EQ(game->text("bonusWin"), "0");
    EXPECT_EQ(game->text("baseWin"), "0");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance);
}

TEST_F(Theme1008, TheStartScreenWaitsForALateReplyBeforeItOpensTheGame) {
    game->server().filterReplies([](const std::string& id, const std::string& frame) {
        return id == "bonusGame" ? std::vector<std::string>() : std::vector{frame};
    });
    game->force("bonus");
    spin();
    game->until("PopupCountdown", 30s);
    game->wait(8s);
    EXPECT_FALSE(drive::find("1008_ui_btn_paly_btn"));
    EXPECT_FALSE(drive::find("stone_1_1"));

    game->server().sendRaw(
        bonusReply({.stages = {fiveStages.stages[0]}, .picks = {award(1, 600, 2)}}, 600 * Coins{bet()}) +
        "#");
    game->until("stone_1_1", 1s);
    game->tap("pick_4");
    game->until("1008_ui_btn_collect", 5s);
    EXPECT_EQ(game->text("bonusWin"), atlasText(600 * Coins{bet()}));
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance);
}

// The game comes first, and the free spins count on from the balance after it.
TEST_F(Theme1008, ASpinThatWinsTheGameAndFreeSpinsPlaysThemInTurn) {
    game->force("bonus-and-free");
    startAutoSpins(10);
    scene().hud().setAutoSpins(1);
    game->until("1008_ui_btn_paly_btn", 30s);
    EXPECT_FALSE(drive::find("1008_ui_btn_play"));
    EXPECT_EQ(scene().hud().label("autoleft_label1").text(), "0");
    game->wait(0.5s);
    game->tap("1008_ui_btn_paly_btn");
    playStones();
    EXPECT_TRUE(drive::find("bonusWin"));
    settle();
    EXPECT_GE(std::ranges::count(requests("spin"), 4, [](const Json& r) { return r["act"].integer(); }), 1);
    EXPECT_EQ(requests("bonusGame").size(), 1u);
    expectAtRest();
    EXPECT_FALSE(scene().hud().autoSpinning());
}

// The spin that wins them and the free spins count as one auto spin, also when the last free spin shows a
// big win.
TEST_F(Theme1008, FreeSpinsThatEndInABigWinUseOneAutoSpin) {
    game->force("free-big");
    startAutoSpins(10);
    settle();
    const auto paid = [](const Json& request) { return request["act"] == 2; };
    EXPECT_EQ(std::ranges::count_if(requests("spin"), paid), 10);
}

// The free spins' pop-ups lie above the coin piles and the level-up windows, the bonus's start screen above
// them and its end screen higher still, under the windows of the shop and the settings; each darkens the
// screen with "blackbg.png" at opacity 200.
TEST_F(Theme1008, ThePopupsLieAtTheirOwnDepthsOverTheBlackBackdrop) {
    const auto expectPopupAt = [](int depth) {
        EXPECT_EQ(drive::find("FeaturePopup")->depth(), depth);
        expectPopupBackdrop(200);
    };
    game->force("free");
    spin();
    game->until("1008_ui_btn_play", 30s);
    expectPopupAt(16);
    game->wait(0.5s);
    game->tap("1008_ui_btn_play");
    game->until("1008_ui_btn_collect", 90s);
    expectPopupAt(16);
    settle();

    answer("bonusGame", {bonusReply({.stages = {fiveStages.stages[0]}, .picks = {award(3, 500, 5)}}, 0)});
    game->force("bonus");
    spin();
    game->until("1008_ui_btn_paly_btn", 30s);
    expectPopupAt(25);
    game->wait(0.5s);
    game->tap("1008_ui_btn_paly_btn");
    playStones();
    expectPopupAt(99);
    settle();
}

// The free spins' count and their total each grow to the right from their lower left corners.
TEST_F(Theme1008, TheFreeSpinsCountAndTotalGrowRightFromTheirLowerLeft) {
    game->force("free");
    spin();
    const std::pair<const char*, const char*> popups[] = {{"freeSpinCount", "1008_ui_btn_play"},
                                                          {"freespinWin", "1008_ui_btn_collect"}};
    for (const auto& [label, button] : popups) {
        SCOPED_TRACE(label);
        game->until(button, 90s);
        EXPECT_EQ(game->node(label).anchor(), (Vec2{0, 0}));
        game->wait(0.5s);
        game->tap(button);
    }
    settle();
}

// The columns' anchors lie -100, -4, 0, 4 and 8 points off their centres, and whatever stands on the first
// column adds most of that back: the effects and frames of a line stand 1.5, 1, 0, 4 and 8 points right of
// their cells' centres (a tall symbol's on its middle), the scatters dance 0.25 points left of their anchors
// (the first column's 100 points further right, the last's 7 points further left), the bonus symbols 0.25
// points left of theirs.
TEST_F(Theme1008, WhatStandsOnTheColumnsStandsAtTheirAnchors) {
    const auto cellCenter = [](int col, double row) {
        return screenCenter() - Vec2{380, 225} + Vec2{153 * (col - 0.5), 120 * (4 - row + 0.5)};
    };
    const auto expectAt = [](std::string_view file, const std::vector<Vec2>& places) {
        SCOPED_TRACE(file);
        ASSERT_EQ(playing(file).size(), places.size());
        for (const Vec2 at : places) {
            EXPECT_TRUE(std::ranges::any_of(
                playing(file),
                [&](const Armature* shown) { return (shown->position() - at).length() < 0.01; }))
                << at.x << "," << at.y;
        }
    };

    const std::string line =
        R"([["110801","100802","100803","100804"],["100801","100802","100803","100804"],
        ["100806_2","100806_1","100803","100804"],["110801","100802","100803","100804"],
        ["100802","100802","100803","100804"]])";
    answer("spin", {test::SpinReply{.board = line, .result = R"({"winTotal":500,"spinWins":[
                                        {"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":5}]})"}
                        .text()});
    spinToResult();
    game->wait(2.5s);  // the lone line's first turn, and its effects
    expectAt("1008_110801_anim", {cellCenter(1, 1) + Vec2{1.5, 0}, cellCenter(4, 1) + Vec2{4, 0}});
    expectAt("1008_single_effect", {cellCenter(2, 1) + Vec2{1, 0}, cellCenter(5, 1) + Vec2{8, 0}});
    expectAt("1008_100806_anim", {cellCenter(3, 1.5)});
    settle();

    const std::string scatters =
        R"([["190801","100802","100803","100804"],["100801","190801","100803","100804"],
        ["100801","100802","190801","100804"],["100801","100802","100803","190801"],
        ["190801","100802","100803","100804"]])";
    answer("spin", {test::SpinReply{.board = scatters, .fields = R"("scatterNum":3,)"}.text(),
                    test::SpinReply{.act = 4, .boards = std::vector(3, line)}.text()});
    spin();
    game->until(
        "the scatters' dance", [] { return !playing("190801_effect_anim").empty(); }, 20s);
    expectAt("190801_effect_anim", {cellCenter(1, 1) + Vec2{-0.25, 0}, cellCenter(2, 2) + Vec2{-4.25, 0},
                                    cellCenter(3, 3) + Vec2{-0.25, 0}, cellCenter(4, 4) + Vec2{3.75, 0},
                                    cellCenter(5, 1) + Vec2{0.75, 0}});
    settle();

    const std::string bonuses =
        R"([["160801","100802","100803","100804"],["100801","160801","100803","100804"],
        ["100801","100802","160801","100804"],["100801","100802","100803","160801"],
        ["100801","100802","100803","100804"]])";
    answerAll(
        {{"spin", {test::SpinReply{.board = bonuses, .fields = R"("bonusGameWay":1,)"}.text()}},
         {"bonusGame", {bonusReply({.stages = {fiveStages.stages[0]}, .picks = {award(3, 500, 5)}}, 0)}}});
    spin();
    game->until(
        "the bonus's dance", [] { return !playing("1008_160801_anim").empty(); }, 20s);
    expectAt("1008_160801_anim", {cellCenter(2, 2) + Vec2{-4.25, 0}, cellCenter(3, 3) + Vec2{-0.25, 0},
                                  cellCenter(4, 4) + Vec2{3.75, 0}});
    settle();
}

// The scatters' glow on the last column stands at its anchor, 8 points right of its centre, and 3 points
// higher; the big win lies among the machine's own layers at 12, with nothing to dim the reels.
TEST_F(Theme1008, TheScattersGlowStandsHigherAndTheBigWinUndimmedOnTheMachine) {
    const std::string scatters =
        R"([["190801","100802","100803","100804"],["100801","100802","100803","100804"],
        ["190801","100802","100803","100804"],["100801","100802","100803","100804"],
        ["190801","100802","100803","100804"]])";
    answer("spin", {test::SpinReply{.board = scatters, .fields = R"("scatterNum":3,)"}.text()});
    spin();
    game->until(
        "the glow", [] { return !playing("1008_column_effect").empty(); }, 20s);
    const Vec2 column5{screenCenter().x - 380 + 153 * 4.5, screenCenter().y - 225 + 240};
    EXPECT_EQ(playing("1008_column_effect").front()->position(), (column5 + Vec2{8, 3}));
    settle();

    game->force("big");
    spin();
    game->until("BigWinLayer", 20s);
    EXPECT_EQ(game->node("BigWinLayer").depth(), 12);
    game->wait(3.5s);  // the title is up
    EXPECT_THAT(picturesShown("blackbg.png"), testing::IsEmpty());
    settle();
}

}  // namespace
}  // namespace glim::test
