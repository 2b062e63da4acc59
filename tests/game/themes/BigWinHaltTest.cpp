// A touch in a big win's lead-in opens the window, whose opening starts its count-up, and halts it at once:
// where the count-up's end sends the score off 0.2 s later, the halt meets that jump, and the window closes
// about 1.0 s after the touch; elsewhere the score jumps half a second after it. So for a spin's big win, a
// bonus game's and the last free spin's.
#include "tests/support/PlayTest.h"
#include "tools/drive/Player.h"

namespace glim::test {
namespace {

struct Halt {
    int theme;
    std::string scenario;
    double closes;  // seconds after the touch
};

void PrintTo(const Halt& row, std::ostream* out) {
    *out << row.theme << ' ' << row.scenario;
}

struct BigWinHalt : PlayTest, testing::WithParamInterface<Halt> {};

TEST_P(BigWinHalt, InTheLeadInMeetsTheCountUpsJump) {
    const Halt& row = GetParam();
    startIn(row.theme);
    ASSERT_THAT(game->server().scenarios(), testing::Contains(row.scenario));
    game->force(row.scenario);
    spin();
    // Through the feature, where the scenario has one, up to the show's lead-in.
    game->until(
        "the lead-in", [&] { return bigWinShown() || (drive::tapWhatIsAsked(*game), false); }, 180s);
    game->wait(1s);
    ASSERT_FALSE(drive::find("bigwinNum")) << "still in the lead-in";
    game->tap(screenCenter());
    const Seconds touched = scheduler().now();
    game->untilGone("bigwinNum", 5s);
    EXPECT_NEAR((scheduler().now() - touched).count(), row.closes, 0.05);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, BigWinHalt,
                         testing::Values(Halt{1023, "big", 1.0}, Halt{1023, "bonus-x3-big", 1.0},
                                         Halt{1023, "free-big", 1.0}, Halt{1026, "big", 1.0},
                                         Halt{1026, "bonus-big", 1.0}, Halt{1026, "free-big", 1.0},
                                         Halt{1020, "big", 1.3}),
                         [](const auto& info) {
                             std::string name = fmt::format("{}_{}", info.param.theme, info.param.scenario);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace glim::test
