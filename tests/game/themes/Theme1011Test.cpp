// The free spins that the bonus cells count, the auto spins that they use, and the storm behind them.
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr const char* thunder = "1011_shandian.mp3";

// So many bonus cells, spread over every column; the other cells are plain.
std::string boardWithBonus(int cells) {
    constexpr std::array<std::pair<int, int>, 7> places{
        {{1, 4}, {2, 2}, {3, 1}, {4, 3}, {5, 4}, {3, 3}, {5, 1}}};
    std::string columns;
    for (int col = 1; col <= 5; ++col) {
        std::string rows;
        for (int row = 1; row <= 4; ++row) {
            const auto place = std::ranges::find(places, std::pair{col, row});
            const bool bonus = place - places.begin() < cells;
            rows += fmt::format("{}\"{}\"", row > 1 ? "," : "", bonus ? 161101 : 101100 + row);
        }
        columns += fmt::format("{}[{}]", col > 1 ? "," : "", rows);
    }
    return "[" + columns + "]";
}

std::string paidSpin(std::string_view board, std::string_view fields) {
    return SpinReply{.board = std::string(board), .fields = std::string(fields)}.text();
}

std::string batch(int spins) {
    return SpinReply{.act = 3, .boards = std::vector(spins, boardWithBonus(0))}.text();
}

struct Theme1011 : PlayTest {
    Theme1011() { startIn(1011); }

    void untilStartPopup() {
        game->until("start_btn");
        game->wait(0.5s);
    }
    static const Node& machine() {
        for (const Node* node : drive::shownNodes())
            if (dynamic_cast<const SlotMachineLayer*>(node)) return *node;
        throw std::logic_error("no machine");
    }
    // Until the batch is in, the round counts as a bonus game: other players' jackpot notices wait.
    static bool triggered() { return dynamic_cast<const SlotMachineLayer&>(machine()).bonuGameTriggered(); }
    static bool storming() {
        return std::ranges::any_of(playing("1011_bg"), [](const Armature* armature) {
            return armature->playing() == "1011_bg_frame_freespins";
        });
    }
};

// The way that the server names counts for nothing: 3, 4 and 5 cells give 10, 15 and 25, and any other
// number keeps the count of the round before, which starts at 10.
TEST_F(Theme1011, TheBonusCellsOnTheBoardCountTheFreeSpins) {
    for (const auto& [cells, shown] : {std::pair{2, "10"}, {4, "15"}, {7, "15"}, {5, "25"}, {3, "10"}}) {
        SCOPED_TRACE(cells);
        answer("spin", {paidSpin(boardWithBonus(cells), R"("bonusGameWay":3,)"), batch(1)});
        spin();
        untilStartPopup();
        EXPECT_EQ(game->text("numlabel"), shown);
        EXPECT_TRUE(triggered());
        game->tap("start_btn");
        game->until("the round", [] { return drive::find("spin_left_label") != nullptr; });
        game->wait(0.5s);  // the batch is in
        EXPECT_FALSE(triggered());
        EXPECT_EQ(game->text("spin_left_label"), fmt::format("{}/{}", shown, shown));
        settle();
    }
}

// The spin that wins them takes one auto spin and the round one more, so ten auto spins with a trigger in the
// first make nine paid spins. When the trigger is the last auto spin, the run ends with its round and play
// goes on by hand.
TEST_F(Theme1011, FreeSpinsUseTwoAutoSpins) {
    for (const auto& [losesFirst, paid] : {std::pair{0, 9}, {9, 10}}) {
        SCOPED_TRACE(losesFirst);
        const std::size_t before = requests("spin").size();
        for (int i = 0; i < losesFirst; ++i) game->force("lose");
        game->force("cells-3");
        startAutoSpins(10);
        settle();
        const std::vector<Json> sent = requests("spin");
        EXPECT_EQ(
            std::count_if(sent.begin() + before, sent.end(), [](const Json& r) { return r["act"] == 2; }),
            paid);
        expectAtRest();
    }
    spin();
    settle();
    EXPECT_EQ(std::ranges::count_if(requests("spin"), [](const Json& r) { return r["act"] == 2; }), 20);
}

// The first flash comes 2 s after the start, the others 4 to 7 s apart, and each shake leaves the machine
// where it stood. The storm is over before the end pop-up opens.
TEST_F(Theme1011, TheStormRagesThroughTheRoundAndEndsWithIt) {
    answer("spin", {paidSpin(boardWithBonus(3), R"("bonusGameWay":1,)"), batch(10)});
    spin();
    untilStartPopup();
    const Node& machine = Theme1011::machine();
    const Vec2 home = machine.position();
    EXPECT_FALSE(storming());
    game->tap("start_btn");
    const Seconds started = scheduler().now();
    EXPECT_TRUE(storming());

    std::vector<Seconds> claps;
    while (!drive::find("collect_btn")) {
        if (audio().timesPlayed(thunder) > static_cast<int>(claps.size())) claps.push_back(scheduler().now());
        if (!claps.empty() && scheduler().now() - claps.back() > 0.8s) {
            EXPECT_EQ(machine.position(), home);
        }
        game->wait(0.05s);
    }
    EXPECT_FALSE(storming());
    ASSERT_GE(claps.size(), 2u);
    EXPECT_NEAR((claps[0] - started).count(), 2, 0.06);
    for (std::size_t i = 1; i < claps.size(); ++i) {
        EXPECT_THAT((claps[i] - claps[i - 1]).count(), testing::AllOf(testing::Ge(3.95), testing::Le(7.05)));
    }
    EXPECT_EQ(machine.position(), home);
    settle();
}

// A re-login while the free spins are asked for abandons the round, and the storm with it.
TEST_F(Theme1011, AResetEndsTheStorm) {
    game->server().filterReplies([](const std::string&, const std::string& frame) {
        return frame.find(R"("act":3)") == std::string::npos ? std::vector{frame}
                                                             : std::vector<std::string>{};
    });
    game->force("cells-3");
    spin();
    untilStartPopup();
    game->tap("start_btn");
    game->wait(2.3s);  // the first flash, and its shake under way
    ASSERT_TRUE(storming());
    reconnect();

    game->until(
        "the player let go", [] { return scene().idle(); }, ServerLink::persistence);
    const int claps = audio().timesPlayed(thunder);
    game->wait(10s);
    EXPECT_FALSE(storming());
    EXPECT_EQ(audio().timesPlayed(thunder), claps);
    EXPECT_EQ(machine().position(), Vec2{});
    EXPECT_TRUE(scene().idle());
}

// The big win stands inside the window under the temple's frame, with nothing to dim the frame, its title
// 10 points above the centre and its score at its own size.
TEST_F(Theme1011, TheBigWinStandsInTheWindowUnderTheFrame) {
    game->force("big");
    spin();
    game->until("bigwinNum", 20s);
    const Node& show = game->node("BigWinLayer");
    EXPECT_EQ(show.depth(), 0);
    EXPECT_LT(show.depth(), playing("1011_bg").front()->depth());
    EXPECT_THAT(picturesShown("blackbg.png"), testing::IsEmpty());
    EXPECT_EQ(playing("1011_bigwin_anim").front()->position(), (screenCenter() + Vec2{0, 10}));
    EXPECT_EQ(game->node("bigwinNum").scale().x, 1);
    settle();
}

// The free spins' end pop-up takes its leave without a sound; the start pop-up's button has one.
TEST_F(Theme1011, TheEndPopupClosesSilently) {
    game->force("free");
    spin();
    untilStartPopup();
    audio().forgetPlayed();
    game->tap("start_btn");
    EXPECT_EQ(audio().timesPlayed("xg_kaijm.mp3"), 1);
    game->until("collect_btn", 120s);
    game->wait(0.5s);
    audio().forgetPlayed();
    game->tap("collect_btn");
    EXPECT_EQ(audio().timesPlayed("xg_kaijm.mp3"), 0);
    settle();
}

}  // namespace
}  // namespace glim::test
