// How a big win's window leaves once its score has landed in the win box: fading, while play goes on.
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Close {
    int theme;
    Seconds fade;
};

void PrintTo(const Close& row, std::ostream* out) {
    *out << row.theme;
}

struct BigWinClose : PlayTest, testing::WithParamInterface<Close> {};

TEST_P(BigWinClose, FollowsTheTheme) {
    const Close& row = GetParam();
    startIn(row.theme);
    game->force("big");
    spin();
    game->until("bigwinNum", 30s);
    game->untilGone("bigwinNum", 30s);
    ASSERT_TRUE(drive::find("BigWinLayer")) << "it fades once the score has landed";
    game->wait(row.fade / 2);
    ASSERT_TRUE(drive::find("BigWinLayer"));
    EXPECT_LT(drive::find("BigWinLayer")->opacity(), 200);
    game->wait(row.fade / 2 + 0.1s);
    EXPECT_FALSE(drive::find("BigWinLayer"));
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, BigWinClose,
                         testing::Values(Close{1012, 0.3s}, Close{1020, 0.3s}, Close{1023, 0.3s},
                                         Close{1026, 0.3s}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

}  // namespace
}  // namespace glim::test
