// The stars that bring experience, the fairies' wheel, and the count on the free-spin pop-up.
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 90000;
constexpr const char* bonusBoard = R"([["102101","102102","102103"],["102104","162101","102105"],
    ["162101","102106","102107"],["102108","102109","162101"],["102101","102102","102103"]])";

// Each spin brings the player to 500 points of experience.
std::string paidSpin(std::string_view fields, std::string_view board = bonusBoard) {
    return SpinReply{
        .coin = balance, .board = std::string(board), .fields = std::string(fields) + ",", .exp = 500}
        .text();
}

struct Theme1021 : PlayTest {
    Theme1021() { startIn(1021); }

    double wheelAngle() { return game->node("disk").rotation(); }
};

TEST_F(Theme1021, StarsBringTheExperienceThatTheBarHeldBackBeforeTheSpinEnds) {
    const std::string stars =
        R"("addExp":300,"expDhWildPos":[{"posCol":1,"posRow":1},{"posCol":3,"posRow":2},{"posCol":5,"posRow":3}])";
    answer("spin", {paidSpin(stars, R"([["102101","102102","102103"],["102104","102105","102106"],
        ["102107","102108","102109"],["102101","102102","102103"],["102104","102105","102106"]])")});
    spin();
    untilReelsRest();
    EXPECT_EQ(game->text("percent_label"), "2.0%");
    EXPECT_EQ(playing("1016_star").size(), 1u);  // the others follow 0.3 s apart
    game->wait(0.7s);
    EXPECT_EQ(playing("1016_star").size(), 3u);
    EXPECT_FALSE(scene().idle());

    game->until("the stars' arrival", [this] { return game->text("percent_label") == "5.0%"; });
    game->wait(0.6s);
    EXPECT_TRUE(scene().idle());
}

TEST_F(Theme1021, TheWheelRestsOnTheServersSectorAndItsEndShowsPrizeBetAndTotal) {
    const int bet = scene().hud().bets.curBetNum();
    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1)")}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{
                    "coin":{},"bigWin":0,"result":{{"winTotleBet":{},
                    "winBonusAward":{{"betNum":12000,"index":3}}}}}}}})",
                             balance + 12000 * bet, 12000 * bet)}}});
    spin();
    tapWhenUp("1021_ui_btn_play");
    // The wheel's button stands whole above the bottom bar, at the height of its pulse too.
    game->until("1021_ui_btn_spin", 10s);
    double widest = 0, lowest = screenSize().height;
    for (int frame = 0; frame < 60; ++frame) {
        const Rect button = game->node("1021_ui_btn_spin").screenBox();
        widest = std::max(widest, button.size.width);
        lowest = std::min(lowest, button.bottom());
        game->wait(Seconds{1.0 / 60});
    }
    EXPECT_LE(widest, 76);
    EXPECT_GE(lowest, game->node("layer1").screenBox().top());
    tapWhenUp("1021_ui_btn_spin");
    ASSERT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(requests("bonusGame")[0]["param"]["betNum"], bet);
    // Sector 3 stands 3560 degrees on; the brake lets the wheel crawl the last of them.
    game->wait(5s);
    EXPECT_LT(wheelAngle(), 3560);
    game->until("the prize", [this] { return drive::find("openNumLabel") != nullptr; });
    EXPECT_DOUBLE_EQ(wheelAngle(), 3560);
    EXPECT_EQ(game->text("openNumLabel"), "12000");

    game->until("1021_ui_btn_collect", 10s);
    EXPECT_EQ(game->text("baseWin"), "12:000");
    EXPECT_EQ(game->text("bet"), std::to_string(bet));
    EXPECT_EQ(game->text("totalWin"), atlasText(12000 * bet));
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance + 12000 * bet);
}

// The server's count, not a fixed ten, growing to the right from its lower left corner.
TEST_F(Theme1021, TheFreeSpinStartShowsTheCountThatWasWon) {
    answer("spin", {paidSpin(R"("scatterNum":12)", R"([["192101","102102","102103"],
        ["102104","102105","102106"],["102107","192101","102109"],["102101","102102","102103"],
        ["102104","102105","192101"]])")});
    spin();
    game->until("1021_ui_btn_play", 30s);
    EXPECT_EQ(game->text("freeSpinCount"), "12");
    EXPECT_EQ(game->node("freeSpinCount").anchor(), (Vec2{0, 0}));
    EXPECT_EQ(game->text("spin_left_label"), "12/12");
}

}  // namespace
}  // namespace glim::test
