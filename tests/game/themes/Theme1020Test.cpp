// The grove against literal replies: the baskets after a spin, which turn a symbol wild or multiply the win,
// and the token bonus of coins and baskets.
#include "app/machine/FeaturePopup.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Shapes.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 100'000;

// 102003 stands on five cells: (1, 1), (2, 2), (3, 2), (4, 3) and (5, 4).
const std::string board = R"([["102003","102001","102004","102005"],["102006","102003","102002","102008"],
    ["102004","102003","102005","102001"],["102002","102007","102003","102004"],
    ["102005","102001","102002","102003"],["102001","102004","102006","102002"]])";
const std::vector<Cell> changed = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}};

std::string paidSpin(std::string_view param) {
    return fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":{},"exp":600,"level":1,
        "needExp":10000,"levelAward":0,"bigWin":0,"board":{},{}}}}})",
                       balance, board, param);
}

// A line of three 102001 on row 2 pays 100 before the basket.
std::string multiplied(int addType, Coins total) {
    return paidSpin(fmt::format(R"("spinResult":{{"winTotal":100,"spinWins":[{{"winLineWay":
        "1_2,2_1,3_4,4_2,5_2,6_1","winLineNum":3}}]}},"addBoard":{{"addType":{},"winTotal":{}}})",
                                addType, total));
}

std::string bonusSpin(std::string_view result = R"({"winTotal":0,"spinWins":[]})") {
    return fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":100000,"exp":600,
        "level":1,"needExp":10000,"levelAward":0,"bigWin":0,"bonusGameWay":1,"spinResult":{},"board":)",
                       result) +
           R"([["102001","102002","102003","102004"],["162001_2","162001_1","102003","102004"],
        ["102001","102002","102003","102004"],["102001","162001_2","162001_1","102004"],
        ["102001","102002","102003","102004"],["102001","102002","162001_2","162001_1"]]}})";
}

struct Theme1020 : PlayTest {
    Theme1020() { startIn(1020); }

    int bet() const { return scene().hud().bets.curBetNum(); }

    // Those on show with that picture; only those drawn grey, when asked.
    static std::vector<const Sprite*> sprites(std::string_view image, bool grey = false) {
        std::vector<const Sprite*> found;
        for (const Node* node : drive::shownNodes()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (sprite && sprite->image().name == image && (!grey || sprite->isGrey()))
                found.push_back(sprite);
        }
        return found;
    }

    static Vec2 cellCenter(Cell cell) {
        return screenCenter() - Vec2{460, 230} + Vec2{(cell.col - 0.5) * 153, (4 - cell.row + 0.5) * 122};
    }
    static Vec2 basket(int item) { return screenCenter() + Vec2{std::array{0, -215, 215}[item - 1], -50}; }

    void pickWhenUp(int item) {
        game->until("pick_1", 10s);
        game->wait(0.5s);
        game->tap(fmt::format("pick_{}", item));
    }
};

// The basket that is lifted shows WILD; the five cells of its symbol turn wild, and the spin pays with the
// lines of the basket's own result.
TEST_F(Theme1020, AWildBasketTurnsItsSymbolWildAndPaysWithItsOwnLines) {
    answer("spin", {paidSpin(R"("spinResult":{"winTotal":0,"spinWins":[]},"addBoard":{"addType":3,
        "winTotal":600,"changeEle":"102003","spinResult":{"spinWins":[{"winLineWay":"1_1,2_2,3_2,4_3,5_4,6_4",
        "winLineNum":5}]}})")});
    spin();
    pickWhenUp(3);
    game->until(
        "the flights", [] { return sprites("1020_ui_side_sence_anim_4.png").size() == 5; }, 10s);
    EXPECT_FALSE(drive::find("Polyline"));

    game->until(
        "the lines", [] { return drive::find("Polyline") != nullptr; }, 5s);
    for (const Cell cell : changed) EXPECT_EQ(reels().symbolAt(cell)->image().name, "112001.png");
    const std::vector<Vec2>& points = drive::find<Polyline>()->points();
    ASSERT_EQ(points.size(), 8u);
    for (std::size_t k = 0; k < changed.size(); ++k) {
        const Cell cell{static_cast<int>(k) + 1, changed[k].row};
        EXPECT_EQ(points[k + 1], cellCenter(cell)) << k;
    }
    settle();
    EXPECT_EQ(game->text("win_label"), "$600");
    EXPECT_EQ(scene().counters().shownCoins(), balance);
}

// Whichever basket is lifted shows the dealt outcome, and the two others the rest in the order 3X, 5X, WILD.
TEST_F(Theme1020, TheBasketsNotLiftedShowTheOtherOutcomesInOrderAndGrey) {
    const std::string signs[] = {"1020_ui_side_sence_anim_2.png", "1020_ui_side_sence_anim_3.png",
                                 "1020_ui_side_sence_anim_4.png"};
    for (const auto& [addType, item] : {std::pair{1, 1}, {2, 3}, {1, 2}}) {
        SCOPED_TRACE(item);
        answer("spin", {multiplied(addType, addType == 1 ? 300 : 500)});
        spin();
        pickWhenUp(item);
        game->until(
            "the others", [&] { return !sprites(signs[2], true).empty(); }, 10s);
        std::vector<int> others;
        for (int other = 1; other <= 3; ++other)
            if (other != item) others.push_back(other);
        std::vector<int> outcomes;
        for (int outcome = 1; outcome <= 3; ++outcome)
            if (outcome != addType) outcomes.push_back(outcome);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::vector<const Sprite*> shown = sprites(signs[outcomes[k] - 1], true);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->screenBox().center(), basket(others[k]));
            EXPECT_TRUE(sprites(signs[outcomes[k] - 1]).size() == 2) << "and in colour within its basket";
        }
        settle();
    }
}

// The plain win of 100 and the coins without the basket's 200 count up at once; the rest follows the sign.
TEST_F(Theme1020, ATripleCountsThePlainWinFirstAndTheRestOnceItsSignHasLanded) {
    answer("spin", {multiplied(1, 300)});
    spin();
    untilReelsRest();
    game->until("pick_1", 3s);
    game->wait(2.5s);
    EXPECT_EQ(game->text("win_label"), "$100");
    EXPECT_EQ(scene().counters().shownCoins(), balance - 200);
    game->tap("pick_2");
    game->until(
        "the sign",
        [this] { return !sprites("1020_ui_side_sence_anim_2.png").empty() && !drive::find("pick_1"); }, 10s);
    game->wait(0.5s);
    EXPECT_EQ(game->text("win_label"), "$100");
    settle();
    EXPECT_EQ(game->text("win_label"), "$300");
    EXPECT_EQ(scene().counters().shownCoins(), balance);
}

// The coin shows 7; the seven baskets then show the dealt prizes in the order they are opened, and the five
// left take the three others in turn. The pop-up shows the picks' sum, the bet and the total, and credits it.
TEST_F(Theme1020, TheCoinAndTheBasketsShowTheDealtPrizesInPickOrder) {
    const std::vector<Coins> prizes = {300, 8400, 500, 1000, 200, 300, 500};
    const Coins sum = 11'200, after = balance + sum * bet();
    std::string picked;
    for (const Coins prize : prizes)
        picked += fmt::format(R"({}{{"awardNum":{}}})", picked.empty() ? "" : ",", prize);
    game->server().filterReplies([&, sent = false](const std::string& id, const std::string& frame) mutable {
        if (id == "spin" && !sent) return sent = true, std::vector{bonusSpin()};
        if (id != "bonusGame") return std::vector{frame};
        return std::vector{fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},
            "bigWin":0,"result":{{"winSt1":{{"awardNum":7}},"winSt2":[{}],"awardSt2":[{{"awardNum":800}},
            {{"awardNum":200}},{{"awardNum":1500}}],"winTotalBet":{}}}}}}})",
                                       after, picked, sum * bet())};
    });
    spin();
    game->until("pick_1", 30s);
    // A pick late in the countdown: its end opens the baskets at once, while the coins still turn.
    game->wait(5.2s);
    game->tap("pick_1");
    const Seconds tapped = scheduler().now();
    game->until(
        "the woodpile", [] { return drive::find("timelabel") != nullptr; }, 5s);
    EXPECT_LT(scheduler().now() - tapped, 1.5s);
    EXPECT_EQ(game->text("timelabel"), "7");

    // A second basket tapped while the score counts opens nothing. Each opening sounds twice.
    const int order[] = {4, 9, 1, 12, 6, 2, 7};
    for (std::size_t k = 0; k < prizes.size(); ++k) {
        audio().forgetPlayed();
        game->tap(fmt::format("pick_{}", order[k]));
        game->wait(0.2s);
        EXPECT_EQ(audio().timesPlayed("1020_bonus_fp.mp3"), 2) << k;
        if (k + 1 < prizes.size()) game->tap(fmt::format("pick_{}", order[k + 1]));
        game->wait(1.6s);
        EXPECT_EQ(game->text(fmt::format("prize_{}", order[k])), std::to_string(prizes[k]));
        if (k + 1 < prizes.size()) {
            EXPECT_FALSE(drive::find(fmt::format("prize_{}", order[k + 1])));
        }
    }
    EXPECT_EQ(game->text("timelabel"), "0");
    EXPECT_EQ(game->text("winlabel"), "11:200");
    EXPECT_EQ(sprites("1020_extract_item_6.png").size(), 1u);

    game->until(
        "the rest", [] { return drive::find("prize_11") != nullptr; }, 5s);
    EXPECT_DOUBLE_EQ(audio().musicVolume(), musicPlay().BG_MUSIC_LOW_VOLUME)
        << "their sound lowers the music";
    const std::pair<int, const char*> rest[] = {
        {3, "800"}, {5, "200"}, {8, "1500"}, {10, "800"}, {11, "200"}};
    for (const auto& [item, shown] : rest)
        EXPECT_EQ(game->text(fmt::format("prize_{}", item)), shown) << item;

    game->until("collect_btn", 10s);
    EXPECT_EQ(game->text("score_label"), "11:200");
    EXPECT_EQ(game->text("timerlabel"), std::to_string(bet()));
    EXPECT_EQ(game->text("winlabel"), atlasText(sum * bet()));
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    game->tap("collect_btn");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), after);
    EXPECT_EQ(requests("bonusGame").size(), 1u);
}

// A re-login while the baskets wait takes them down, and play goes on.
TEST_F(Theme1020, ARelogInDuringTheBasketsTakesThemDown) {
    game->force("pick-wild");
    spin();
    game->until("pick_1", 10s);
    reconnect();
    game->until("the reset", [] { return drive::find("pick_1") == nullptr && scene().idle(); });
    game->force("line");
    spin();
    settle();
    expectAtRest();
}

// The lines of the spin that won the bonus come back with its collection, all of them, and stand still.
TEST_F(Theme1020, TheBonusSpinsLinesStandStillAfterItsCollection) {
    const Coins sum = 500;
    answerAll({{"spin", {bonusSpin(R"({"winTotal":200,"spinWins":[
                   {"winLineWay":"1_1,2_3,3_1,4_1,5_1,6_1","winLineNum":3},
                   {"winLineWay":"1_3,2_4,3_3,4_4,5_3,6_4","winLineNum":3}]})")}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                     "result":{{"winSt1":{{"awardNum":5}},"winSt2":[{{"awardNum":100}},{{"awardNum":100}},
                     {{"awardNum":100}},{{"awardNum":100}},{{"awardNum":100}}],"awardSt2":[{{"awardNum":800}},
                     {{"awardNum":200}},{{"awardNum":1500}}],"winTotalBet":{}}}}}}})",
                             balance + sum * bet(), sum * bet())}}});
    spin();
    settle();
    ASSERT_TRUE(scene().idle());
    for (int look = 0; look < 4; ++look) {
        EXPECT_EQ(linesDrawn(), 2) << look;
        game->wait(1.5s);
    }
}

// The coins that a spin winning free spins has piled fly to the counter as the golden coins begin to dance,
// without waiting for the win's count-up.
TEST_F(Theme1020, TheSpinThatWinsFreeSpinsSendsItsPilesOffAtOnce) {
    const std::string scatters =
        R"([["192001","102001","102002","102003"],["102001","102002","102003","102004"],
        ["102004","192001","102001","102002"],["102001","102002","102003","102004"],
        ["102002","102003","192001","102004"],["102001","102002","102003","102004"]])";
    answer("spin",
           {SpinReply{.coin = balance,
                      .board = scatters,
                      .result = R"({"winTotal":800,"spinWins":[{"winLineWay":"1_2,2_1,3_3,4_2,5_1,6_1",
                              "winLineNum":3}]})",
                      .fields = R"("scatterNum":1,)"}
                .text(),
            SpinReply{.act = 4, .coin = balance, .boards = {scatters}}.text()});
    spin();
    game->until(
        "the dance", [] { return !playing("192001_anim").empty(); }, 20s);
    game->wait(1.5s);  // they sink one after the other
    EXPECT_EQ(spritesShown("gold_group_f0"), 0);
    settle();
}

// The start pop-up's count is drawn at its atlas's own size.
TEST_F(Theme1020, TheFreeSpinCountStandsAtItsAtlasSize) {
    game->force("free");
    spin();
    game->until("start_btn", 30s);
    EXPECT_EQ(game->node("numlabel").scale().x, 1);
    settle();
}

}  // namespace
}  // namespace glim::test
