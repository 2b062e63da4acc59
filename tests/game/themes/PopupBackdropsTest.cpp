// The feature pop-ups darken what lies behind them as their themes say: with the black backdrop at the
// opacity given, and no dim of their layouts' own, or not at all.
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Popup {
    std::string button;
    std::optional<double> backdrop;  // none: it stands over the screen as it is
};

struct Popups {
    int theme;
    std::string scenario;
    std::vector<Popup> popups;  // in the order in which they come
};

void PrintTo(const Popups& row, std::ostream* out) {
    *out << row.theme << " " << row.scenario;
}

struct PopupBackdrops : PlayTest, testing::WithParamInterface<Popups> {
    // Plays on as a player would, through the pop-ups and games before it, until that button shows.
    void untilShown(const std::string& button) {
        const Seconds from = scheduler().now();
        while (!drive::find(button)) {
            if (scheduler().now() - from > 120s) throw std::runtime_error("no pop-up shows it");
            game->wait(0.25s);
            if (!drive::find(button)) drive::tapWhatIsAsked(*game);
        }
        game->wait(0.5s);
    }

    static void expectNoBackdrop() {
        for (const Node* node : popupShown()) {
            EXPECT_FALSE(dynamic_cast<const ColorBox*>(node)) << "a dim";
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            EXPECT_FALSE(sprite && sprite->image().name == "blackbg.png") << "a backdrop";
        }
    }
};

// The themes' own "blackbg.png" is a veil of its own opacity, at which some stand.
constexpr double ownOpacity = 255;

TEST_P(PopupBackdrops, DarkenTheScreenAsTheirThemesSay) {
    const Popups& row = GetParam();
    startIn(row.theme);
    game->force(row.scenario);
    spin();
    for (const Popup& popup : row.popups) {
        SCOPED_TRACE(popup.button);
        untilShown(popup.button);
        if (popup.backdrop) {
            expectPopupBackdrop(*popup.backdrop);
        } else {
            expectNoBackdrop();
        }
        game->tap(popup.button);
    }
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, PopupBackdrops,
    testing::Values(
        Popups{1004, "free", {{"1005_ui_btn_play", 160}, {"1005_ui_btn_collect", 160}}},
        Popups{1004, "bonus", {{"1004_ui_btn_play", 160}, {"1004_ui_btn_collect", 160}}},
        Popups{1009, "free", {{"1009_ui_btn_play", 200}, {"1009_ui_btn_collect", 200}}},
        Popups{1009, "bonus", {{"1009_ui_btn_play", 200}, {"1009_ui_btn_collect", {}}}},
        Popups{1019, "free", {{"1019_ui_btn_play", ownOpacity}, {"1019_ui_btn_collect", ownOpacity}}},
        Popups{1019, "bonus", {{"1019_ui_btn_play", ownOpacity}, {"1019_ui_btn_collect", ownOpacity}}},
        Popups{1021, "free", {{"1021_ui_btn_play", ownOpacity}, {"1021_ui_btn_collect", ownOpacity}}},
        Popups{1021, "bonus", {{"1021_ui_btn_play", ownOpacity}, {"1021_ui_btn_collect", ownOpacity}}},
        Popups{1025, "free", {{"1025_ui_btn_collect", ownOpacity}}},
        Popups{1025, "bonus", {{"1025_ui_btn_play", ownOpacity}, {"1025_ui_btn_collect", {}}}},
        Popups{1022, "free", {{"1022_ui_btn_play", ownOpacity}}},
        Popups{1022, "bonus", {{"1022_ui_btn_play", ownOpacity}, {"1022_ui_btn_collect", 200}}}),
    [](const auto& info) { return fmt::format("{}_{}", info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
