// Where each theme's big-win show and its score stand: the show on the machine or over the play scene's
// controls, the score on the play scene at the theme's depth, and for some themes a bonus game's show
// elsewhere.
#include "tests/support/PlayTest.h"
#include "tools/drive/Player.h"

namespace glim::test {
namespace {

// One expected arrangement. The two depths count among different siblings when the show is on the
// machine, because the score is on the play scene either way; 1008's 12 for the show says nothing
// about its order against the score.
struct Stand {
    int theme;
    std::string scenario;
    bool onScene;  // else on the machine
    int depth;
    int scoreDepth;
    // The depth the score takes as it starts to jump. Only 1016 has one, going from 0 to 1; for
    // the other rows it stays empty and the check is skipped.
    std::optional<int> jumpDepth = {};
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Stand;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Stand& row, std::ostream* out) {
    *out << row.theme << ' ' << row.scenario;
}

struct BigWinStand : PlayTest, testing::WithParamInterface<Stand> {};

TEST_P(BigWinStand, FollowsTheTheme) {
    const Stand& row = GetParam();
    startIn(row.theme);
    // A scenario the server does not offer fails here at once, with the list of those it has,
    // rather than as a wait that runs out.
    ASSERT_THAT(game->server().scenarios(), testing::Contains(row.scenario));
    game->force(row.scenario);
    spin();
    // Through the bonus game, where the scenario has one, without touching the show itself.
    game->until(
        "the score", [&] { return drive::find("bigwinNum") || (drive::tapWhatIsAsked(*game), false); }, 120s);

    const BigWinLayer* shown = bigWinShown();
    // Stops the test before the null pointer would be dereferenced on the next line.
    ASSERT_TRUE(shown);
    const Node& show = *shown;
    // The cast gives null for a parent that is not the machine, which is what onScene claims. It
    // does not yet prove that the parent is the scene itself.
    EXPECT_EQ(dynamic_cast<const SlotMachineLayer*>(show.parent()) == nullptr, row.onScene);
    EXPECT_EQ(show.depth(), row.depth);
    const Node& score = game->node("bigwinNum");
    EXPECT_EQ(score.parent(), &scene());
    EXPECT_EQ(score.depth(), row.scoreDepth);
    // A show that is not directly on the scene may be only one level down, on the machine or on
    // another child of the scene.
    if (show.parent() != &scene()) {
        EXPECT_EQ(show.parent()->parent(), &scene());
    }
    if (row.jumpDepth) {
        game->until(
            "the jump", [&] { return game->node("bigwinNum").depth() == *row.jumpDepth; }, 30s);
        // A moment into the jump the score must already be enlarged, which ties the change of
        // depth to the start of the jump and not to its end.
        game->wait(0.2s);
        EXPECT_GT(game->node("bigwinNum").scale().x, 1) << "it changes depth as it begins to jump";
    }
    settle();
}

// A touch in the fanfare before a bonus game's show opens it at once, where the machine's own shows stand.
struct Touched {
    int theme;
    std::string scenario;
    int depth;
};

void PrintTo(const Touched& row, std::ostream* out) {
    *out << row.theme;
}

// Untouched, the same shows stand on the scene's side according to the rows of BigWinStand: 1022's
// bonus-big is at 12 there, but at 11 on the machine when touched early.
struct BigWinTouched : PlayTest, testing::WithParamInterface<Touched> {};

TEST_P(BigWinTouched, ABonusGamesShowOpenedEarlyStandsOnTheMachine) {
    const Touched& row = GetParam();
    startIn(row.theme);
    game->force(row.scenario);
    spin();
    // The right-hand side runs only while no show is found: it taps what the game asks for and
    // then yields false to keep waiting. Once the show is there it is not tapped, so the fanfare
    // is still running afterwards.
    game->until(
        "the fanfare", [&] { return drive::find("BigWinLayer") || (drive::tapWhatIsAsked(*game), false); },
        120s);
    // The score must not be there yet, or the tap below would come too late to open the show
    // early.
    ASSERT_FALSE(drive::find("bigwinNum"));
    game->tap(screenCenter());
    game->until("bigwinNum", 1s);
    const BigWinLayer* shown = bigWinShown();
    ASSERT_TRUE(shown);
    const Node& show = *shown;
    EXPECT_TRUE(dynamic_cast<const SlotMachineLayer*>(show.parent()));
    EXPECT_EQ(show.depth(), row.depth);
    settle();
}

// Cases are named by theme alone, and GoogleTest wants unique names, so a theme can have only one
// row here.
INSTANTIATE_TEST_SUITE_P(Themes, BigWinTouched,
                         testing::Values(Touched{1008, "bonus-big", 12}, Touched{1022, "bonus-big", 11},
                                         Touched{1024, "coins-big", 11}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// Rows written with these names move along with bigWinDepth, while plain numbers such as 99, 12 or
// 20 stay as they are.
constexpr int big = SlotZorder::bigWinDepth;
constexpr int above = SlotZorder::bigWinDepth + 1;
constexpr int top = SlotZorder::bigWinDepth + 10;

// The scenario is part of the case name because some themes have several rows, such as 1024 with
// three. Among the plain big rows only 1018 has its show off the machine, and 1021's bonus game
// keeps its show on it.
INSTANTIATE_TEST_SUITE_P(
    Themes, BigWinStand,
    testing::Values(Stand{1001, "big", false, 99, big}, Stand{1002, "big", false, big, above},
                    Stand{1003, "big", false, big, 1}, Stand{1004, "big", false, big, above},
                    Stand{1005, "big", false, big, above}, Stand{1006, "big", false, big, big},
                    Stand{1007, "big", false, big, above}, Stand{1007, "bonus-big", true, big, above},
                    Stand{1008, "big", false, 12, top}, Stand{1008, "bonus-big", true, 12, top},
                    Stand{1009, "big", false, big, top}, Stand{1010, "big", false, big, 1},
                    Stand{1011, "big", false, 0, big}, Stand{1012, "big", false, big, above},
                    Stand{1013, "big", false, big, above}, Stand{1014, "big", false, big, 1},
                    Stand{1015, "big", false, big, 1}, Stand{1016, "big", false, big, 0, 1},
                    Stand{1017, "big", false, big, above}, Stand{1018, "big", true, big, above},
                    Stand{1019, "big", false, big, 20}, Stand{1019, "wheel-big", true, big, 20},
                    Stand{1020, "big", false, big, above}, Stand{1021, "big", false, big, above},
                    Stand{1021, "bonus-big", false, big, above}, Stand{1022, "big", false, big, top},
                    Stand{1022, "bonus-big", true, 12, top}, Stand{1023, "big", false, big, above},
                    Stand{1024, "big", false, big, top}, Stand{1024, "coins-big", true, 12, top},
                    Stand{1024, "cards-big", true, 12, top}, Stand{1025, "big", false, big, top},
                    Stand{1025, "bonus-big", true, 12, top}, Stand{1026, "big", false, big, above}),
    [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
