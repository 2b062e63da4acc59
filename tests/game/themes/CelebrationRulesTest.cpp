// What a feature's celebration does, as each theme has it: whether the spin's lines and banner stand through
// the dance, whether the dance goes on under the start pop-up, and how the spin's lines come back after a
// bonus game or a big win.
#include "app/layer/play/FiveOfAKind.h"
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
