// What becomes of the coins that a spin winning a bonus game has piled, as its celebration begins: they fly
// to the counter at once, the piles sinking as they go or gone at once, or they wait for the win's count-up,
// as the theme has it; either way they do not come back when the count-up ends.
#include "app/layer/common/Flight.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

// Both scripted replies carry this same number of coins, so the bonus game's reply leaves the
// balance where the spin's reply put it.
constexpr Coins balance = 100'000;

// One theme's row. With a board, the test scripts both the spin's reply and the bonus game's;
// without one, the dealer answers and bonusResult is never read.
struct Piles {
    int theme;
    // JSON, a list for each column with its four rows from the top. The first three cells of the
    // test's line must hold one plain symbol, as the reply claims a line of three.
    const char* board;   // with the bonus symbols, under a winning line; none for the dealer's own
    const char* dancer;  // none where nothing dances
    // JSON put unchanged into the bonus reply as its result, in the shape that the theme expects.
    // It may be null only where board is null too, since it is formatted as a string.
    const char* bonusResult;
    // What the test expects just after the start: coins in flight for sink and go, pile sprites
    // still in sight for sink alone, and neither for left.
    Trigger::Piles piles;
    const char* flight = "";  // the movement of the dancer's own symbols that fly off before it dances
};

constexpr auto sink = Trigger::Piles::sink;  // the piles stay in sight as they sink
constexpr auto go = Trigger::Piles::go;

// GoogleTest finds this by the argument's type and prints the theme's number for a failing row, in
// place of the struct's raw bytes.
void PrintTo(const Piles& row, std::ostream* out) {
    *out << row.theme;
}

struct BonusPiles : PlayTest, testing::WithParamInterface<Piles> {};

TEST_P(BonusPiles, FlyOffAsTheCelebrationBegins) {
    const Piles& row = GetParam();
    startIn(row.theme);
    // A null board chooses the dealer's own bonus instead of scripted replies.
    if (row.board) {
        // These two themes have six columns, and the line needs a cell in each. The cells read
        // column_row: on 1020's board 1_2, 2_3 and 3_2 all hold 102002, which makes the three that
        // winLineNum states.
        const bool six = row.theme == 1020 || row.theme == 1026;
        const std::string line = six ? "1_2,2_3,3_2,4_3,5_2,6_3" : "1_2,2_2,3_3,4_2,5_2";
        // Both answers are laid down before the spin, so that the bonus game's is ready whenever
        // the theme asks for it. The doubled braces are fmt's escape for the JSON's own.
        answerAll({{"spin",
                    {SpinReply{.coin = balance,
                               .board = row.board,
                               .result = fmt::format(R"({{"winTotal":800,"spinWins":[{{"winLineWay":"{}",
                                   "winLineNum":3}}]}})",
                                                     line),
                               .fields = R"("bonusGameWay":1,)"}
                         .text()}},
                   {"bonusGame",
                    {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},
                         "bigWin":0,"result":{}}}}})",
                                 balance, row.bonusResult)}}});
    } else {
        // This and the forced scenario shape the reply to the coming spin, so both must precede
        // it.
        layLineOnTheTrigger(3);
        game->force("bonus");
    }
    spin();
    // Only 1025 names no dancer, so it has no dance to wait for.
    if (row.dancer) {
        game->until(
            "the dance",
            [&] {
                // False while nothing plays, so the wait goes on. In 1026 a 162601_anim still in
                // 162601_anim_effect_loop is flying and does not count; the first one in another
                // movement ends the wait.
                return std::ranges::any_of(playing(row.dancer), [&](const Armature* dancer) {
                    return dancer->movement() != row.flight;
                });
            },
            20s);
    } else {
        spinToResult();
    }
    // Long enough for the coins to have set off, yet short enough to catch sinking piles before
    // they are gone.
    game->wait(0.2s);
    EXPECT_EQ(spritesShown(flyingCoinImage) > 0, row.piles != Trigger::Piles::left);
    EXPECT_EQ(spritesShown("gold_group_f0") > 0, row.piles == Trigger::Piles::sink);
    // The count-up is over, and piles that waited for it have sunk.
    game->wait(row.piles == Trigger::Piles::left ? 4s : 2.5s);
    // Holds for every row, 2.7 s after the start for sink and go and 4.2 s for left.
    EXPECT_EQ(spritesShown("gold_group_f0"), 0);
    settle();
}

// The rows with scripted replies come first, then the dealer's. Each case is named by its theme
// alone and GoogleTest refuses duplicate names, so a theme can have only one row unless the naming
// changes too.
INSTANTIATE_TEST_SUITE_P(
    Themes, BonusPiles,
    testing::Values(Piles{1003,
                          R"([["100301","100302","100303","100304"],["100301","100302","160301_2","160301_1"],
                 ["160301_2","160301_1","100302","100304"],["100305","100306","160301_2","160301_1"],
                 ["100305","100302","100307","100308"]])",
                          "1003_160101_anim", R"({"totolWin":0,"bonusAwards":[]})", go},
                    Piles{1012,
                          R"([["161201","101201","101203","101204"],["101205","101201","101207","101208"],
                 ["101209","161201","101201","101202"],["101203","101201","101205","101206"],
                 ["101207","101201","161201","101209"]])",
                          "1012_161201_anim", R"({"winTotleBet":0,"winBonusAward":{"betNum":0}})", go},
                    Piles{1013,
                          R"([["101301","101302","101303","101304"],["161301","101302","101307","101308"],
                 ["101301","161301","101302","101304"],["101305","101302","161301","101308"],
                 ["101301","101302","101303","101304"]])",
                          "1013_161301_anim",
                          R"({"winSt1":{"awardNum":9},"awardSt1":[],"winSt2":[],"awardSt2":[],
                 "winTotalBet":0})",
                          sink},
                    Piles{1020,
                          R"([["102001","102002","102003","102004"],["162001_2","162001_1","102002","102004"],
                 ["102001","102002","102003","102004"],["102001","102003","162001_2","162001_1"],
                 ["102001","102002","102003","102004"],["162001_1","102001","102002","102003"]])",
                          "162001_anim",
                          R"({"winSt1":{"awardNum":5},"winSt2":[{"awardNum":0},{"awardNum":0},{"awardNum":0},
                 {"awardNum":0},{"awardNum":0}],"awardSt2":[{"awardNum":800}],"winTotalBet":0})",
                          sink},
                    Piles{1023,
                          R"([["162301","102301","102302","102303"],["102304","102301","102305","102306"],
                 ["162301","102307","102301","102308"],["102302","102303","102304","102305"],
                 ["102306","102307","102308","162301"]])",
                          "162301_anim",
                          R"({"winSt1":[{"type":3,"betNum":0},{"type":3,"betNum":0},{"type":3,"betNum":0}],
                 "awardSt1s":[],"scatterNum":0,"winSt2":{"betNum":1},"awardSt2s":[{"betNum":2},{"betNum":3}],
                 "winTotleBet":0})",
                          sink},
                    Piles{1024,
                          R"([["102402","102401","102403","102404"],["162401","102401","102405","102402"],
                 ["102403","102404","102401","162401"],["162401","102403","102404","102405"],
                 ["102401","102402","102403","102404"]])",
                          "162401_anim", R"({"freeSpinNum":0,"flipCardNum":0,"winTotleBet":0})", sink},
                    Piles{1026,
                          R"([["162601","102601","102602","102603"],["102604","102605","102601","102606"],
                 ["102607","102601","102602","162601"],["102603","102604","102605","102606"],
                 ["162601","102607","102602","102603"],["102604","102605","102606","102607"]])",
                          "162601_anim",
                          R"({"winCards":[{"cardType":2,"num":3}],"leftCards":[],"winTotleBet":0})", sink,
                          "162601_anim_effect_loop"},
                    // As the dealer deals them.
                    Piles{1014, nullptr, "1014_161401_anim", nullptr, sink},
                    Piles{1015, nullptr, "1015_161501_anim", nullptr, sink},
                    Piles{1010, nullptr, "1010_161001_anim", nullptr, sink},
                    Piles{1021, nullptr, "1021_162101_anim", nullptr, go},
                    Piles{1022, nullptr, "1022_162201_anim", nullptr, go},
                    Piles{1025, nullptr, nullptr, nullptr, go},
                    Piles{1019, nullptr, "161901_anim", nullptr, Trigger::Piles::left}),
    [](const auto& info) { return std::to_string(info.param.theme); });

}  // namespace
}  // namespace glim::test
