// What each theme's bonus game does round it: when the play scene's controls make way and come back, and
// what the start pop-up does with a reply that comes after its countdown has run out.
#include <memory>

#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

bool hudShown() {
    return drive::find("btn_spin") != nullptr;
}

struct HudCase {
    int theme;
    const char* play;  // the start pop-up's button
    bool shownAtStart;
    bool shownInGame;
};

void PrintTo(const HudCase& row, std::ostream* out) {
    *out << row.theme;
}

class BonusHud : public PlayTest, public testing::WithParamInterface<HudCase> {};

// With the dealer's own bonus reply.
TEST_P(BonusHud, TheControlsMakeWayForTheGameWhenTheThemeSays) {
    const HudCase& row = GetParam();
    startIn(row.theme);
    game->force("bonus");
    spin();
    game->until(row.play, 30s);
    game->wait(0.5s);
    EXPECT_EQ(hudShown(), row.shownAtStart);
    game->tap(row.play);
    game->wait(2.5s);
    EXPECT_EQ(hudShown(), row.shownInGame);
}

INSTANTIATE_TEST_SUITE_P(Themes, BonusHud,
                         testing::Values(HudCase{1003, "start_btn", false, false},  // as most did
                                         HudCase{1004, "1004_ui_btn_play", true, false},
                                         HudCase{1009, "1009_ui_btn_play", true, false},
                                         HudCase{1015, "start_btn", true, true},
                                         HudCase{1008, "1008_ui_btn_paly_btn", true, true}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// The reply to the start pop-up's request is held back, and sent when the test says.
class LateReply : public PlayTest {
protected:
    void holdBonusReply() {
        game->server().filterReplies([held = held_](const std::string& id, const std::string& frame) {
            if (id != "bonusGame") return std::vector{frame};
            *held = frame;
            return std::vector<std::string>();
        });
    }
    void sendHeldReply() {
        ASSERT_FALSE(held_->empty());
        game->server().sendRaw(*held_ + "#");
    }

    std::shared_ptr<std::string> held_ = std::make_shared<std::string>();
};

// The countdown presses at 6.5 s and every second after; those before the reply do nothing.
TEST_F(LateReply, TheShellsOpenAtTheFirstCountdownPressAfterTheReply) {
    startIn(1004);
    holdBonusReply();
    game->force("bonus");
    spin();
    game->until("PopupCountdown", 30s);
    game->wait(8s);
    EXPECT_FALSE(drive::find("pick_1"));
    sendHeldReply();
    game->wait(0.3s);
    EXPECT_TRUE(drive::find("1004_ui_btn_play"));
    game->wait(0.4s);
    EXPECT_FALSE(drive::find("1004_ui_btn_play"));
    game->until("pick_1", 3s);
}

// The button stands disabled until the reply, and only the player's press opens the tokens.
TEST_F(LateReply, TheTokenGameWaitsForThePlayerOnceTheCountdownHasGone) {
    startIn(1023);
    holdBonusReply();
    game->force("bonus");
    spin();
    game->until("PopupCountdown", 30s);
    game->wait(7s);
    const auto* button = dynamic_cast<const Button*>(drive::find("btn_play"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(drive::find("PopupCountdown"));

    sendHeldReply();
    game->wait(3s);
    EXPECT_FALSE(drive::find("pick_16"));
    ASSERT_TRUE(drive::find("btn_play"));
    EXPECT_TRUE(dynamic_cast<const Button&>(game->node("btn_play")).enabled());
    game->tap("play_btn");
    game->until("pick_16", 20s);
}

}  // namespace
}  // namespace glim::test
