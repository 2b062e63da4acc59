// Whether a touch beside the controls of a feature's screen still reaches what lies beneath it, the machine
// and the play scene's controls that are on, as each theme has it for each of its screens: a modal window
// keeps it, a plain layer lets it through.
#include "app/machine/FeatureScreen.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Screen {
    std::string name;  // a pop-up's first button, or a game's class
    bool live;         // a touch beside its controls reaches what lies beneath
};

struct Touches {
    int theme;
    std::string scenario;
    std::vector<Screen> screens;  // in the order in which they open
};

void PrintTo(const Touches& row, std::ostream* out) {
    *out << row.theme << " " << row.scenario;
}

bool operator==(const Screen& a, const Screen& b) {
    return a.name == b.name && a.live == b.live;
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name << (screen.live ? " live" : " shut");
}

bool within(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

// The feature's screen on top, if one is up.
Node* screenOnTop() {
    Node* top = nullptr;
    for (Node* node : drive::shownNodes())
        if (dynamic_cast<FeatureScreen*>(node) || dynamic_cast<FeaturePopup*>(node)) top = node;
    return top;
}

// A pop-up by its first button, a game by its class.
std::string nameOf(const Node& screen) {
    if (!dynamic_cast<const FeaturePopup*>(&screen)) return drive::className(screen);
    for (const Node* node : drive::shownNodes()) {
        const auto* button = dynamic_cast<const Button*>(node);
        if (button && within(button, screen)) return button->controlName();
    }
    return "pop-up";
}

// Somewhere along the screen's edges, a touch that has gone past the screen reaches the machine, or a control
// of the scene's that is on.
bool beneathAnswers(const Node& screen, const Node& machine) {
    const auto [width, height] = screenSize();
    const Vec2 edges[] = {{4, 4},
                          {width / 2, 4},
                          {width - 4, 4},
                          {4, height / 2},
                          {width - 4, height / 2},
                          {4, height - 4},
                          {width / 2, height - 4},
                          {width - 4, height - 4}};
    for (const Vec2 point : edges) {
        bool past = false;
        for (const Node* node : drive::reachedAt(point)) {
            past = past || node == &screen;
            if (!past) continue;
            if (node == &machine) return true;
            if (dynamic_cast<const Button*>(node) && !within(node, screen)) return true;
        }
    }
    return false;
}

struct TouchesBeneath : PlayTest, testing::WithParamInterface<Touches> {
    // Plays the round through as a player would, noting each screen as it opens.
    std::vector<Screen> screensOfTheRound() {
        const Node& machine = *drive::find<SlotMachineLayer>();
        std::vector<Screen> seen;
        Handle<Node> last;
        const Seconds from = scheduler().now();
        for (;;) {
            if (scheduler().now() - from > 180s) throw std::runtime_error("the round does not end");
            game->wait(0.25s);
            Node* const top = screenOnTop();
            if (top && top != last.get()) {
                last = *top;
                seen.push_back({nameOf(*top), beneathAnswers(*top, machine)});
            }
            if (drive::atRest()) return seen;
            drive::tapWhatIsAsked(*game);
        }
    }
};

TEST_P(TouchesBeneath, ReachWhatLiesBeneathAsEachScreenSays) {
    const Touches& row = GetParam();
    startIn(row.theme);
    game->force(row.scenario);
    spin();
    EXPECT_EQ(screensOfTheRound(), row.screens);
}

constexpr bool shut = false;
constexpr bool live = true;

INSTANTIATE_TEST_SUITE_P(
    Themes, TouchesBeneath,
    testing::Values(
        Touches{1001, "free", {{"start_btn", shut}, {"collect_and_share", shut}}},
        Touches{1002, "free", {{"1002_ui_btn_play", live}, {"slot_btn_ui_1002_share_btn", live}}},
        Touches{1003, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1003, "bonus", {{"start_btn", shut}, {"PyramidGame", live}, {"collect_btn", shut}}},
        Touches{1004, "free", {{"1005_ui_btn_play", shut}, {"1005_ui_btn_collect", shut}}},
        Touches{1004, "bonus", {{"pop-up", live}, {"BonusGameLayer", live}, {"1004_ui_btn_collect", live}}},
        Touches{1005, "free", {{"1005_ui_btn_play", live}, {"1005_ui_btn_collect", live}}},
        Touches{1005, "cake-2x", {{"CakeScreen", shut}}},
        Touches{1006, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1007, "free", {{"1007_ui_btn_play", shut}, {"1007_ui_btn_collect", shut}}},
        Touches{1007,
                "bonus",
                {{"1007_ui_btn_play", live}, {"BonusGameLayer", shut}, {"1007_ui_btn_collect", live}}},
        Touches{1008, "free", {{"1008_ui_btn_play", shut}, {"1008_ui_btn_collect", live}}},
        Touches{1008, "bonus", {{"pop-up", live}, {"BonusGameLayer", shut}, {"1008_ui_btn_collect", live}}},
        Touches{
            1008, "bonus-big", {{"pop-up", live}, {"BonusGameLayer", shut}, {"1008_ui_btn_collect", live}}},
        Touches{1009, "free", {{"1009_ui_btn_play", shut}, {"1009_ui_btn_collect", shut}}},
        Touches{1009, "bonus", {{"pop-up", live}, {"BonusGameLayer", shut}, {"1009_ui_btn_collect", live}}},
        Touches{1010, "free", {{"play_btn", shut}, {"collect_btn", shut}}},
        Touches{1010, "bonus", {{"TurnbaleGame", live}}},
        Touches{1011, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1012, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1012, "bonus", {{"start_btn", shut}, {"TurnbaleGame", shut}, {"collect_btn", shut}}},
        Touches{1013, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1013, "bonus", {{"CoinPickLayer", shut}, {"TokenGameLayer", live}, {"start_btn", shut}}},
        Touches{1014, "free", {{"start_btn", shut}, {"start_btn", shut}}},
        Touches{1014, "bonus", {{"start_btn", shut}, {"TokenGame", live}, {"start_btn", shut}}},
        Touches{1015, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1015, "bonus", {{"start_btn", shut}, {"CrusherGame", live}, {"start_btn", shut}}},
        Touches{1016, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1017, "free-5", {{"1017_ui_btn_play", shut}, {"1017_ui_btn_collect", shut}}},
        Touches{1017, "pick-wild", {{"SmallGameLayer", live}}},
        Touches{1018, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1019, "free", {{"1019_ui_btn_play", shut}, {"1019_ui_btn_collect", shut}}},
        Touches{1019,
                "bonus",
                {{"1019_ui_btn_play", shut}, {"BonusGameLayer", shut}, {"1019_ui_btn_collect", shut}}},
        Touches{1020, "free", {{"start_btn", shut}, {"collect_btn", shut}}},
        Touches{1020, "bonus", {{"CoinPick", shut}, {"TokenGame", live}, {"collect_btn", shut}}},
        Touches{1020, "pick-3x", {{"BasketPick", shut}}},
        Touches{1021, "free", {{"1021_ui_btn_play", shut}, {"1021_ui_btn_collect", shut}}},
        Touches{1021,
                "bonus",
                {{"1021_ui_btn_play", shut}, {"BonusGameLayer", shut}, {"1021_ui_btn_collect", shut}}},
        Touches{1022, "free", {{"1022_ui_btn_play", shut}, {"1022_ui_btn_collect", shut}}},
        Touches{
            1022,
            "bonus",
            {{"pop-up", shut}, {"ArrowLayer", shut}, {"ElementLayer", shut}, {"1022_ui_btn_collect", shut}}},
        // The token bonus that wins free spins, and the one that leads to the multiplier pick.
        Touches{
            1023, "bonus", {{"play_btn", shut}, {"TokenGame", live}, {"play_btn", shut}, {"play_btn", shut}}},
        Touches{1023,
                "bonus-x2",
                {{"play_btn", shut}, {"TokenGame", live}, {"MultiplierPick", live}, {"collect_btn", shut}}},
        // The wheel that wins free spins, and the one that leads to the card pick.
        Touches{1024,
                "free-5",
                {{"pop-up", live},
                 {"TurntableLayer", live},
                 {"1024_ui_btn_play", live},
                 {"1024_ui_btn_collect", live}}},
        Touches{1024,
                "cards-5",
                {{"pop-up", live},
                 {"TurntableLayer", live},
                 {"CardElementLayer", live},
                 {"1024_ui_btn_collect", live}}},
        Touches{1025, "free", {{"1025_ui_btn_play", shut}, {"1025_ui_btn_collect", shut}}},
        Touches{1025, "bonus", {{"pop-up", live}, {"BonusGameLayer", live}, {"1025_ui_btn_collect", live}}},
        Touches{1026, "free", {{"play_btn", shut}, {"play_btn", shut}}},
        Touches{1026, "bonus", {{"play_btn", shut}, {"AppleGame", live}, {"collect_btn", shut}}}),
    [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
