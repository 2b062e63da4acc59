// How the reels of 1006, 1011, 1023 and 1026 hint at the bonus: the first hint where the first column with a
// bonus symbol meets the next, no further right than the third; the suspense once more as the glow comes to
// the third, also where the glow is made there.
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

struct Machine {
    int theme;
    int colnum;
    bool batch;  // its bonus symbols win free spins straight away
};

void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.theme;
}

struct BonusHints : PlayTest, testing::WithParamInterface<Machine> {
    // The bonus symbol in the second row of those columns, plain symbols elsewhere.
    static std::string board(int theme, int colnum, const std::vector<int>& columns) {
        const int kind = theme - 1000;
        std::string shown;
        for (int col = 1; col <= colnum; ++col) {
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
    const auto [theme, colnum, wins] = GetParam();
    startIn(theme);
    const Hints cases[] = {{{2, 3}, 1, 1}, {{1, 2}, 1, 2}, {{1, 3}, 0, 1}};
    for (const auto& [columns, firstHints, suspense] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(columns, ",")));
        std::vector<std::string> replies{
            SpinReply{.board = board(theme, colnum, columns), .fields = R"("bonusGameWay":1,)"}.text()};
        if (wins) {
            SpinReply batch{.act = 3};
            for (int i = 0; i < 10; ++i) batch.boards.push_back(board(theme, colnum, {}));
            replies.push_back(batch.text());
        }
        answer("spin", replies);
        audio().forgetPlayed();
        spin();
        untilReelsRest();
        EXPECT_EQ(audio().timesPlayed(fmt::format("{}_jias1.mp3", theme)), firstHints);
        EXPECT_EQ(audio().timesPlayed(fmt::format("{}_jias2.mp3", theme)), suspense);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BonusHints,
                         testing::Values(Machine{1006, 5, true}, Machine{1011, 5, true},
                                         Machine{1023, 5, false}, Machine{1026, 6, false}),
                         [](const auto& info) { return fmt::format("theme{}", info.param.theme); });

}  // namespace
}  // namespace glim::test
