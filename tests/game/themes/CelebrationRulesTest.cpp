// What a feature's celebration does, as each theme has it: whether the spin's lines and banner stand through
// the dance, whether the dance goes on under the start pop-up, which symbols dance and how often the sound
// plays as they begin, and how the spin's lines come back after a bonus game or a big win.
#include <ranges>

#include "app/layer/play/FiveOfAKind.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

// Each table's row by its theme.
template <class Row>
requires requires(const Row& row) {
    row.theme;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.theme;
}

struct Dance {
    int theme;
    const char* scenario;
    const char* dancer;
    bool hidesLines;  // and the five-of-a-kind banner
};

struct LinesThroughTheDance : PlayTest, testing::WithParamInterface<Dance> {};

TEST_P(LinesThroughTheDance, StandOrGoAsTheThemeSays) {
    const Dance& row = GetParam();
    startIn(row.theme);
    layLineOnTheTrigger(5);
    game->force(row.scenario);
    spin();
    game->until(
        "the dance", [&] { return !playing(row.dancer).empty(); }, 30s);
    game->wait(0.1s);
    EXPECT_EQ(linesDrawn() > 0, !row.hidesLines);
    EXPECT_EQ(drive::find<FiveOfAKind>() != nullptr, !row.hidesLines) << "the banner";
    game->until(
        "the start pop-up", [] { return drive::find("FeaturePopup"); }, 30s);
    EXPECT_EQ(linesDrawn() > 0, !row.hidesLines) << "under the pop-up";
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, LinesThroughTheDance,
    testing::Values(Dance{1004, "free", "1004_190401_anim", false},
                    Dance{1009, "free", "1009_190901_anim", false}, Dance{1017, "free", "191701_anim", false},
                    Dance{1019, "free", "191901_anim", false}, Dance{1021, "free", "1021_192101_anim", false},
                    Dance{1019, "bonus", "161901_anim", true}, Dance{1021, "bonus", "1021_162101_anim", true},
                    Dance{1004, "bonus", "1004_160401_anim", true},
                    Dance{1006, "free", "1006_160601_anim", true}),
    [](const auto& info) { return fmt::format("theme{}_{}", info.param.theme, info.param.scenario); });

struct Lingering {
    int theme;
    const char* dancer;
    bool lingers;
};

struct DanceUnderThePopup : PlayTest, testing::WithParamInterface<Lingering> {};

TEST_P(DanceUnderThePopup, GoesOnUntilTheFirstFreeSpinWhereTheThemeSays) {
    const Lingering& row = GetParam();
    startIn(row.theme);
    game->force("free");
    spin();
    game->until(
        "the start pop-up", [] { return drive::find("FeaturePopup"); }, 30s);
    game->wait(0.5s);
    EXPECT_EQ(!playing(row.dancer).empty(), row.lingers);
    drive::tapWhatIsAsked(*game);
    game->until(
        "the first free spin", [this] { return reels().spinning(); }, 10s);
    EXPECT_THAT(playing(row.dancer), testing::IsEmpty());
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, DanceUnderThePopup,
    testing::Values(Lingering{1006, "1006_160601_anim", true}, Lingering{1003, "1003_190301_anim", true},
                    Lingering{1014, "1014_191401_anim", true}, Lingering{1020, "192001_anim", true},
                    Lingering{1015, "1015_191501_anim", false}, Lingering{1011, "1011_190801_anim", false}),
    [](const auto& info) { return std::to_string(info.param.theme); });

// Which of the board's feature symbols dance, and how often the sound plays as they begin.
struct Dancers {
    int theme;
    const char* scenario;
    const char* board;
    const char* fields;  // JSON members that the reply holds besides the board
    const char* dancer;
    std::vector<int> columns;  // of the symbols that dance, each once
    const char* sound = "";
    int opening = 0;  // plays of the sound as the dance begins
};

struct WhichSymbolsDance : PlayTest, testing::WithParamInterface<Dancers> {};

TEST_P(WhichSymbolsDance, AsTheThemeSays) {
    const Dancers& row = GetParam();
    startIn(row.theme);
    const Json board = Json::parse(row.board).value();
    const Json fields = Json::parse(fmt::format("{{{}}}", row.fields)).value();
    changeTheTrigger([board, fields](Json& param) {
        param.set("board", board);
        for (const auto& [key, value] : fields.members()) param.set(key, value);
    });
    game->force(row.scenario);
    audio().forgetPlayed();
    spin();
    game->until(
        "the dance", [&] { return !playing(row.dancer).empty(); }, 30s);
    const ReelGrid& grid = reels().grid();
    std::vector<int> columns;
    for (const Armature* dancer : playing(row.dancer)) {
        const double x = dancer->parent()->toScreen()(dancer->position()).x;
        columns.push_back(std::ranges::min(std::views::iota(1, grid.colnum + 1), {},
                                           [&](int col) { return std::abs(grid.columnCenter(col).x - x); }));
    }
    EXPECT_THAT(columns, testing::UnorderedElementsAreArray(row.columns));
    if (row.opening > 0) {
        EXPECT_EQ(audio().timesPlayed(row.sound), row.opening);
    }
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, WhichSymbolsDance,
    testing::Values(
        // Columns 2 to 4 only, each bonus symbol sounding as it begins.
        Dancers{1022,
                "bonus",
                R"([["162201","102201","102202","102203"],["102204","162201","102205","102206"],
                    ["102201","102202","162201","102203"],["162201","102204","102205","102206"],
                    ["102201","102202","102203","162201"]])",
                R"("bonusGameWay":1)",
                "1022_162201_anim",
                {2, 3, 4},
                "1022_bonus.mp3",
                3},
        // The scatters that the reply names and the board shows; the one named on a plain symbol does not.
        Dancers{1026,
                "free",
                R"([["192601","102601","102602","102603"],["102604","102605","102601","102606"],
                    ["102607","102601","192601","102603"],["102603","102604","102605","102606"],
                    ["102601","192601","102602","102603"],["192601","102605","102606","102607"]])",
                R"("scatterPos":[{"posCol":5,"posRow":2},{"posCol":1,"posRow":1},{"posCol":4,"posRow":1}])",
                "192601_anim",
                {5, 1}},
        // The first bonus symbol from the top of each of the middle columns.
        Dancers{1002,
                "free",
                R"([["160201_2","160201_1","100201","100202"],["100203","160201_2","160201_1","100204"],
                    ["160201_2","160201_1","160201_2","160201_1"],["100201","100202","160201_2","160201_1"],
                    ["100203","160201_2","160201_1","100204"]])",
                R"("bonusGameWay":1)",
                "1002_160201_anim",
                {2, 3, 4}},
        // 1003's bonus symbols count on columns 2 to 4, 1010's on 2, 4 and 6.
        Dancers{1003,
                "bonus",
                R"([["160301_2","160301_1","100301","100302"],["100303","160301_2","160301_1","100304"],
                    ["100301","100302","100303","100304"],["100305","100306","160301_2","160301_1"],
                    ["160301_2","160301_1","100302","100304"]])",
                R"("bonusGameWay":1)",
                "1003_160101_anim",
                {2, 4}},
        Dancers{1010,
                "bonus",
                R"([["161001_2","161001_1","101001","101002"],["101003","161001_2","161001_1","101004"],
                    ["101001","101002","101003","101004"],["101005","101006","161001_2","161001_1"],
                    ["101001","101002","101003","101004"],["161001_2","161001_1","101002","101004"]])",
                R"("bonusGameWay":1)",
                "1010_161001_anim",
                {2, 4, 6}}),
    [](const auto& info) { return std::to_string(info.param.theme); });

// How the winning spin's lines are first seen again after its bonus game or its big win: on their first
// turn, or at once, whole or fading in afresh.
enum class Sight { onTheirTurn, whole, fadingIn };

struct Return {
    int theme;
    const char* scenario;
    Sight sight;
};

struct LinesAfterTheFeature : PlayTest, testing::WithParamInterface<Return> {};

TEST_P(LinesAfterTheFeature, ComeBackAsTheThemeSays) {
    const Return& row = GetParam();
    startIn(row.theme);
    layLineOnTheTrigger(3);
    game->force(row.scenario);
    spin();
    untilReelsRest();
    game->wait(0.6s);
    ASSERT_EQ(linesDrawn(), 0) << "hidden by the celebration or the show";

    std::optional<Seconds> restAt;
    Seconds tapped = scheduler().now();
    game->until(
        "the lines again",
        [&] {
            if (!restAt && scene().idle()) restAt = scheduler().now();
            if (!restAt && scheduler().now() - tapped >= 0.5s) {
                tapped = scheduler().now();
                drive::tapWhatIsAsked(*game);
            }
            return linesDrawn() > 0;
        },
        300s);
    const bool late = restAt && scheduler().now() - *restAt > 3s;  // past the first turn's wait
    const double opacity = drive::find<Polyline>()->opacity();
    EXPECT_EQ(late, row.sight == Sight::onTheirTurn);
    if (row.sight == Sight::whole) {
        EXPECT_EQ(opacity, 255);
    } else if (row.sight == Sight::fadingIn) {
        EXPECT_LT(opacity, 128);
    }
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, LinesAfterTheFeature,
    testing::Values(Return{1021, "bonus", Sight::onTheirTurn}, Return{1019, "bonus", Sight::onTheirTurn},
                    Return{1013, "bonus", Sight::whole}, Return{1012, "bonus", Sight::whole},
                    Return{1020, "bonus", Sight::whole}, Return{1011, "big", Sight::whole},
                    Return{1003, "bonus", Sight::fadingIn}),
    [](const auto& info) { return fmt::format("theme{}_{}", info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
