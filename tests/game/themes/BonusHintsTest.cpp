// How the reels of 1006 and 1011 hint at the bonus: the first hint where the first column with a bonus symbol
// meets the next, no further right than the third; the suspense once more as the glow comes to the third.
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

struct Hints {
    std::vector<int> columns;  // with a bonus symbol
    int firstHints;            // of the theme's first hint
    int suspense;              // of the suspense sound, each time it starts
};

struct BonusHints : PlayTest, testing::WithParamInterface<int> {
    // The bonus symbol in the second row of those columns, plain symbols elsewhere.
    static std::string board(int theme, const std::vector<int>& columns) {
        const int kind = theme - 1000;
        std::string shown;
        for (int col = 1; col <= 5; ++col) {
            std::string rows;
            for (int row = 1; row <= 4; ++row) {
                const bool bonus = row == 2 && std::ranges::count(columns, col) > 0;
                const int id = (bonus ? 160000 : 100000) + kind * 100 + (bonus ? 1 : row);
                rows += fmt::format("{}\"{}\"", row > 1 ? "," : "", id);
            }
            shown += fmt::format("{}[{}]", col > 1 ? "," : "", rows);
        }
        return "[" + shown + "]";
    }
};

TEST_P(BonusHints, StartWhereTheFirstPairMeetsAndAgainOnTheThirdColumn) {
    const int theme = GetParam();
    startIn(theme);
    const Hints cases[] = {{{2, 3}, 1, 1}, {{1, 2}, 1, 2}, {{1, 3}, 0, 1}};
    for (const auto& [columns, firstHints, suspense] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(columns, ",")));
        SpinReply batch{.act = 3};
        for (int i = 0; i < 10; ++i) batch.boards.push_back(board(theme, {}));
        answer("spin", {SpinReply{.board = board(theme, columns), .fields = R"("bonusGameWay":1,)"}.text(),
                        batch.text()});
        audio().forgetPlayed();
        spin();
        untilReelsRest();
        EXPECT_EQ(audio().timesPlayed(fmt::format("{}_jias1.mp3", theme)), firstHints);
        EXPECT_EQ(audio().timesPlayed(fmt::format("{}_jias2.mp3", theme)), suspense);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BonusHints, testing::Values(1006, 1011),
                         [](const auto& info) { return fmt::format("theme{}", info.param); });

}  // namespace
}  // namespace glim::test
