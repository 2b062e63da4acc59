// When the lobby's button and those beside it, which a spin's result turns on, go off again: as a won feature
// dances, as its start pop-up opens, through the big win that a bonus game ends in, until the bomb of 1001's
// big win has gone off, and in 1008's free spins only through the last spin's big win.
#include <fmt/format.h>

#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct ButtonLocks : PlayTest {
    static bool lobbyEnabled() { return scene().hud().button("btn_lobby").enabled(); }
};

struct Lock {
    int theme;
    const char* scenario;
    // From the spin's result on, the lobby's button stays on so long, or until the start pop-up opens, or
    // under it too, since it covers the controls.
    enum class On { notAtAll, aWhile, untilThePopup, underThePopup };
    On on;
    Seconds span{};
    bool autoSpin = false;
};

std::string nameOf(const Lock& row) {
    return caseName(row.theme, row.scenario) + (row.autoSpin ? "_auto" : "");
}

void PrintTo(const Lock& row, std::ostream* out) {
    *out << nameOf(row);
}

struct FeatureLocks : ButtonLocks, testing::WithParamInterface<Lock> {};

TEST_P(FeatureLocks, TheLobbyGoesOffWhenTheThemeSays) {
    using enum Lock::On;
    const Lock& row = GetParam();
    startIn(row.theme);
    game->force(row.scenario);
    if (row.autoSpin) {
        startAutoSpins(10);
    } else {
        spin();
    }
    untilReelsRest();
    std::optional<Seconds> on, off;
    game->until(
        "the start pop-up",
        [&] {
            if (drive::find("FeaturePopup")) return true;
            if (lobbyEnabled() && !on) on = scheduler().now();
            if (!lobbyEnabled() && on && !off) off = scheduler().now();
            return false;
        },
        60s);
    EXPECT_EQ(lobbyEnabled(), row.on == underThePopup) << "under the start pop-up";
    EXPECT_EQ(on.has_value(), row.on != notAtAll);
    EXPECT_EQ(off.has_value(), row.on == aWhile) << "before the start pop-up";
    if (row.on == aWhile && on && off) {
        EXPECT_NEAR((*off - *on).count(), row.span.count(), 0.05);
    }
    settle();
}

using enum Lock::On;
INSTANTIATE_TEST_SUITE_P(
    Themes, FeatureLocks,
    testing::Values(Lock{1004, "free", notAtAll}, Lock{1004, "bonus", notAtAll}, Lock{1009, "free", notAtAll},
                    Lock{1009, "bonus", notAtAll}, Lock{1005, "free", aWhile, 1.5s},
                    Lock{1005, "free", aWhile, 1.5s, true}, Lock{1023, "bonus", untilThePopup},
                    Lock{1026, "bonus", untilThePopup}, Lock{1024, "bonus", untilThePopup},
                    Lock{1006, "free", underThePopup, {}, true}, Lock{1020, "free", underThePopup, {}, true}),
    [](const auto& info) { return nameOf(info.param); });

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

// The manor's valley leaves the lobby's button and those beside it on from the press of its free spins' start
// to the collection of their end, whose pop-up lets a touch off its buttons through to them, but for the last
// spin's big win; the spin and bet buttons stay off all the while.
struct ValleyFreeSpins : ButtonLocks, testing::WithParamInterface<const char*> {};

TEST_P(ValleyFreeSpins, LeaveTheSideButtonsOnButForTheLastSpinsBigWin) {
    const auto allEnabled = [](std::initializer_list<const char*> names, bool enabled) {
        return std::ranges::all_of(names, [enabled](const char* name) {
            return dynamic_cast<Button&>(*drive::find(name)).enabled() == enabled;
        });
    };
    const auto sideOn = [&] { return allEnabled({"btn_lobby", "btn_i", "btn_option", "btn_buy"}, true); };
    const auto playOff = [&] {
        return allEnabled({"btn_spin", "btn_add", "btn_minus", "btn_maxbet"}, false);
    };
    startIn(1008);
    game->force(GetParam());
    spin();
    game->until("1008_ui_btn_play", 60s);
    game->wait(0.5s);
    game->tap("1008_ui_btn_play");
    bool offOutsideTheShow = false, playEverOn = false;
    std::optional<bool> sideInTheShow;
    game->until(
        "the end pop-up",
        [&] {
            playEverOn |= !playOff();
            if (!bigWinShown()) offOutsideTheShow |= !sideOn();
            if (drive::find("bigwinNum") && !sideInTheShow) sideInTheShow = sideOn();
            return drive::find("1008_ui_btn_collect") != nullptr;
        },
        120s);
    EXPECT_FALSE(offOutsideTheShow);
    EXPECT_FALSE(playEverOn);
    const bool big = std::string_view(GetParam()) == "free-big";
    EXPECT_EQ(sideInTheShow, big ? std::optional(false) : std::nullopt);
    EXPECT_TRUE(sideOn()) << "under the end pop-up";
    game->wait(0.5s);
    game->tap("btn_i");
    EXPECT_TRUE(drive::find("PlayTableLayer")) << "the paytable, opened under the end pop-up";
    game->tap("backtogame_btn");
    settle();
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Themes, ValleyFreeSpins, testing::Values("free", "free-big"),
                         [](const auto& info) { return caseName(1008, info.param); });

// Free spins that turn the buttons off as they are won do so ahead of the big win that the same spin shows
// first, so that the lobby cannot be reached with the free spins never asked for.
TEST_F(ButtonLocks, FreeSpinsWonWithABigWinLockItsWholeShow) {
    startIn(1022);
    game->force("mega");
    spin();
    bool everOn = false;
    game->until(
        "the start pop-up",
        [&] {
            everOn |= lobbyEnabled();
            return drive::find("FeaturePopup") != nullptr;
        },
        60s);
    EXPECT_FALSE(everOn);
    EXPECT_FALSE(lobbyEnabled()) << "under the start pop-up";
    settle();
}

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
