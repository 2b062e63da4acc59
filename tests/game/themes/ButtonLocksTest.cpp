// When the lobby's button and those beside it, which a spin's result turns on, go off again: through the big
// win that a bonus game ends in, and until the bomb of 1001's big win has gone off.
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct ButtonLocks : PlayTest {
    static bool lobbyEnabled() { return scene().hud().button("btn_lobby").enabled(); }
};

struct ShowLock {
    int theme;
    bool inFanfare;  // on while the show's fanfare plays
    bool withTitle;  // and still once its title shows
};

void PrintTo(const ShowLock& row, std::ostream* out) {
    *out << row.theme;
}

struct BonusBigWinLocks : ButtonLocks, testing::WithParamInterface<ShowLock> {};

TEST_P(BonusBigWinLocks, TheGamesResultTurnsTheLobbyOnUntilTheThemeSays) {
    const ShowLock& row = GetParam();
    startIn(row.theme);
    game->force("bonus-big");
    spin();
    game->until(
        "the game's big win", [&] { return bigWinShown() || (drive::tapWhatIsAsked(*game), false); }, 300s);
    game->wait(1s);
    ASSERT_FALSE(drive::find("bigwinNum")) << "still in the fanfare";
    EXPECT_EQ(lobbyEnabled(), row.inFanfare);
    game->until("bigwinNum", 5s);
    EXPECT_EQ(lobbyEnabled(), row.withTitle);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, BonusBigWinLocks,
                         testing::Values(ShowLock{1004, true, false}, ShowLock{1009, true, false},
                                         ShowLock{1008, true, true}, ShowLock{1007, false, false}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// 1001's big win holds the spin's result back until its bomb has gone off, and the lobby's button with it.
TEST_F(ButtonLocks, TheWildWestsLobbyWaitsForTheBomb) {
    startIn(1001);
    game->force("big");
    spin();
    game->until("FuseBigWin", 30s);
    game->wait(0.5s);
    EXPECT_FALSE(lobbyEnabled());
    game->until(
        "the lobby's button", [] { return lobbyEnabled(); }, 15s);
    EXPECT_EQ(audio().timesPlayed("1001_zyb.mp3"), 1);
    settle();
}

}  // namespace
}  // namespace glim::test
