// A paid spin that reaches a new level and brings a pick of three: during the pick the balance leaves out the
// pick's award but holds the level's, and the level-up window waits until the pick's award is shown.
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 105'000;
constexpr Coins levelAward = 5000;
constexpr std::string_view topLine = R"({"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1","winLineNum":3})";

struct PickLevelUp {
    int theme;
    const char* board;  // its top line pays `lineWin`
    Coins lineWin;
    Coins award;          // the pick's, in place of the line's
    Seconds idle;         // how long the pick waits untouched, the window still shut
    const char* carrier;  // a node that carries the award away after the pick, the window still shut; "" none
};

void PrintTo(const PickLevelUp& row, std::ostream* out) {
    *out << row.theme;
}

struct PickLevelUps : PlayTest, testing::WithParamInterface<PickLevelUp> {};

TEST_P(PickLevelUps, TheWindowWaitsUntilTheAwardIsShown) {
    const PickLevelUp& row = GetParam();
    startIn(row.theme);
    answer("spin",
           {SpinReply{.coin = balance,
                      .board = row.board,
                      .result = fmt::format(R"({{"winTotal":{},"spinWins":[{}]}})", row.lineWin, topLine),
                      .fields = fmt::format(R"("addBoard":{{"addType":1,"winTotal":{}}},)", row.award),
                      .level = 2,
                      .levelAward = levelAward}
                .text()});
    spin();
    untilPickable();
    game->until(
        "the plain win's count-up", [] { return scene().counters().atRest(); }, 5s);
    EXPECT_EQ(shownCoins(), balance - row.award + row.lineWin);
    if (row.idle > 0s) game->wait(row.idle);
    EXPECT_FALSE(drive::find("LevelUpLayer"));
    game->tap("pick_2");
    if (*row.carrier) {
        game->until(row.carrier, 10s);
        EXPECT_FALSE(drive::find("LevelUpLayer"));
    }
    game->until("LevelUpLayer", 20s);
    EXPECT_EQ(shownWin(), row.award);
    settle();
    EXPECT_EQ(shownCoins(), balance);
    EXPECT_EQ(scene().expBar().level(), 2);
}

// Three J and three Q beneath them in 1005 and 1020; three J in 1017, whose 101707 stands on four cells.
INSTANTIATE_TEST_SUITE_P(
    Themes, PickLevelUps,
    testing::Values(
        PickLevelUp{1005,
                    R"([["100501","100502","100503","100504"],["100501","100502","100505","100506"],
                 ["100501","100502","100507","100508"],["100503","100504","100505","100506"],
                 ["100507","100508","100503","100504"],["100505","100506","100507","100508"]])",
                    100, 200, 0s, "cake_badge"},
        PickLevelUp{1017,
                    R"([["101701","101702","101703","101704"],["101701","101707","101705","101706"],
                 ["101701","101702","101707","101708"],["101703","101704","101705","101706"],
                 ["101707","101708","101703","101704"],["101705","101706","101707","101708"]])",
                    20, 40, 10s, ""},
        PickLevelUp{1020,
                    R"([["102001","102002","102003","102004"],["102001","102002","102005","102006"],
                 ["102001","102002","102007","102008"],["102003","102004","102005","102006"],
                 ["102007","102008","102003","102004"],["102005","102006","102007","102008"]])",
                    100, 200, 0s, ""}),
    [](const auto& info) { return std::to_string(info.param.theme); });

}  // namespace
}  // namespace glim::test
