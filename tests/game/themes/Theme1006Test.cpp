// The angel's wilds, the free spins that the bonus symbols' way decides, and when the reels stop.
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr const char* laidWild = "1006_110601_anim";
constexpr Seconds delaytostop = 0.82s;  // four column delays, four cells' travel and 0.3 s

const std::string losingBoard =
    R"([["100601","100602","100603","100604"],["100605","100606","100607","100608"],
    ["100601","100602","100603","100604"],["100605","100606","100607","100608"],
    ["100601","100602","100603","100604"]])";
const std::string bonusBoard =
    R"([["100601","100602","100603","100604"],["160601","100606","100607","100608"],
    ["100601","160601","100603","100604"],["100605","100606","160601","100608"],
    ["100601","100602","100603","100604"]])";

std::string paidSpin(std::string_view board, std::string_view fields) {
    return SpinReply{.board = std::string(board), .fields = std::string(fields)}.text();
}

// Every free spin pays 100 on the top line but the last, which loses.
std::string batch(int spins) {
    SpinReply batch{.act = 3, .totalWinBet = 100 * (spins - 1)};
    for (int i = 1; i < spins; ++i) {
        batch.boards.push_back(R"([["100601","100602","100603","100604"],
            ["100601","100606","100607","100608"],["100601","100602","100603","100604"],
            ["100605","100606","100607","100608"],["100601","100602","100603","100604"]])");
        batch.results.push_back(topLineWin);
    }
    batch.boards.push_back(losingBoard);
    return batch.text();
}

struct Theme1006 : PlayTest {
    Theme1006() {
        startIn(1006);
        reels().columnStopped.listen(reels(), [this](int col) {
            if (col == 1) firstColumnStops.push_back(scheduler().now());
        });
    }

    bool stopEnabled() const { return scene().hud().button("btn_stop").enabled(); }
    void untilReelsTurn() {
        game->until("the reels' start", [this] { return reels().spinning(); });
    }
    void untilStartPopup() {
        game->until("start_btn");
        game->wait(0.5s);
    }

    std::vector<Seconds> firstColumnStops;
};

TEST_F(Theme1006, AManualSpinMayBeStoppedOnceTheLeastSpinTimeHasPassed) {
    answer("spin", {paidSpin(losingBoard, "")});
    spin();
    untilReelsTurn();
    const Seconds start = scheduler().now();
    game->until("the stop button", [this] { return stopEnabled(); });
    EXPECT_THAT((scheduler().now() - start).count(),
                testing::AllOf(testing::Ge(delaytostop.count()), testing::Lt(1)));
}

// The first free spin stops a fixed time after the batch is in, every later one the least spin time after
// its start; the batch is asked for only once the start pop-up is pressed.
TEST_F(Theme1006, AWayOfTwoGivesFifteenFreeSpinsEachStoppedInItsTurn) {
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":2,)"), batch(15)});
    spin();
    untilStartPopup();
    EXPECT_EQ(game->text("spin_num_label"), "15");
    EXPECT_EQ(requests("spin").size(), 1u);

    firstColumnStops.clear();
    const Seconds pressed = scheduler().now();
    game->tap("start_btn");
    untilReelsRest();
    EXPECT_EQ(requests("spin").size(), 2u);
    EXPECT_EQ(requests("spin").back()["act"], 3);
    ASSERT_EQ(firstColumnStops.size(), 1u);
    EXPECT_GE((firstColumnStops[0] - pressed).count(), 1.4);
    EXPECT_EQ(game->text("spin_left_label"), "15/15");

    untilReelsTurn();
    const Seconds started = scheduler().now();
    untilReelsRest();
    ASSERT_EQ(firstColumnStops.size(), 2u);
    EXPECT_LT((firstColumnStops[1] - started).count(), 1.4);
    EXPECT_GE((firstColumnStops[1] - started).count(), delaytostop.count());

    game->until("collect_btn", 120s);
    EXPECT_EQ(firstColumnStops.size(), 15u);
    EXPECT_EQ(requests("spin").size(), 2u);
    EXPECT_EQ(game->text("score_label"), "1:400");
    game->tap("collect_btn");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 99'400 + 1'400);
}

TEST_F(Theme1006, EachWayHasItsCountAndAnUnknownOneKeepsTheLast) {
    for (const auto& [way, shown] : {std::pair{3, "25"}, {1, "10"}, {9, "10"}, {3, "25"}, {0, "25"}}) {
        SCOPED_TRACE(way);
        answer("spin", {paidSpin(bonusBoard, fmt::format(R"("bonusGameWay":{},)", way)), batch(1)});
        spin();
        untilStartPopup();
        EXPECT_EQ(game->text("spin_num_label"), shown);
        settle();
    }
}

// A winning symbol's effect, its light frame and a bonus symbol's dance are all cut to the reel window of
// 780 x 490 points.
TEST_F(Theme1006, EffectsKeepToTheReelWindow) {
    const auto clipped = [](const Node& node) {
        for (const Node* n = node.parent(); n; n = n->parent()) {
            if (const auto* clip = dynamic_cast<const RectClip*>(n))
                return clip->window().size.width == 780 && clip->window().size.height == 490;
        }
        return false;
    };
    const auto expectClipped = [&](std::string_view animation) {
        SCOPED_TRACE(animation);
        game->until(
            animation, [&] { return !playing(animation).empty(); }, 10s);
        ASSERT_FALSE(playing(animation).empty());
        for (const Armature* effect : playing(animation)) EXPECT_TRUE(clipped(*effect));
    };
    answer(
        "spin",
        {SpinReply{.board = R"([["110601","100602","100603","100604"],["100601","100606","100607","100608"],
                      ["100601","100602","100603","100604"],["100605","100606","100607","100608"],
                      ["100601","100602","100603","100604"]])",
                   .result = topLineWin}
             .text()});
    spin();
    expectClipped("1006_single_effect");
    expectClipped("1006_110601_anim");
    settle();

    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)"), batch(1)});
    spin();
    expectClipped("1006_160601_anim");
    settle();
}

// One after another, each wild falls a second after its shot begins, and the reels turn on until the last
// shot is over. Nobody may stop them meanwhile.
TEST_F(Theme1006, TheAngelLaysHerWildsInTurnWhileTheReelsAreHeld) {
    answer("spin",
           {paidSpin(losingBoard, R"("dhWildPos":[{"posCol":2,"posRow":1},{"posCol":4,"posRow":3}],)")});
    spin();
    game->until("the angel", [] { return !playing("1006_extract_effect_1").empty(); });
    std::vector<std::size_t> wilds;
    for (int step = 0; step < 60 && reels().spinning(); ++step) {
        wilds.push_back(playing(laidWild).size());
        EXPECT_FALSE(stopEnabled());
        game->wait(0.1s);
    }
    EXPECT_GT(std::ranges::count(wilds, 0u), 10);  // the first beat, and the first second of the shot
    // Her beat of 0.6 s starts afresh as her shot of 1.1 s ends, and outlasts her flight to the next target.
    EXPECT_NEAR(std::ranges::count(wilds, 1u), 17, 1);
    EXPECT_EQ(wilds.back(), 2u);
    const std::vector<const Armature*> laid = playing(laidWild);
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_NEAR((laid[0]->position() - Vec2{178 + 1.5 * 156, 86 + 3.5 * 122 - 4}).length(), 0, 0.5);

    settle();
    EXPECT_TRUE(playing("1006_extract_effect_1").empty());
    EXPECT_EQ(playing(laidWild).size(), 2u);
    answer("spin", {paidSpin(losingBoard, "")});
    spin();
    EXPECT_TRUE(playing(laidWild).empty());
    settle();
}

// The spin that wins them and the free spins themselves count as one.
TEST_F(Theme1006, FreeSpinsUseOneAutoSpin) {
    game->force("free-10");
    startAutoSpins(10);
    settle();
    const auto paid = [](const Json& request) { return request["act"] == 2; };
    EXPECT_EQ(std::ranges::count_if(requests("spin"), paid), 10);
}

// The count of the last round outlives the visit: coming back in the same run, a way that the theme does not
// know keeps it.
TEST_F(Theme1006, TheLastCountOutlivesTheVisit) {
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":3,)"), batch(1)});
    spin();
    untilStartPopup();
    EXPECT_EQ(game->text("spin_num_label"), "25");
    settle();

    enterScene("MainScene");
    game->until("the enter reply", [] { return scene().idle(); });
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":9,)"), batch(1)});
    spin();
    untilStartPopup();
    EXPECT_EQ(game->text("spin_num_label"), "25");
    settle();
}

// Along the top, one lace ends at the screen's centre and the other begins there; beside the reels each badge
// lies over its count.
TEST_F(Theme1006, TheLacesMeetAtTheCentreAndTheBadgesLieOverTheirCounts) {
    const std::vector<const Sprite*> laces = picturesShown("1006_bg_2.png");
    ASSERT_EQ(laces.size(), 2u);
    EXPECT_DOUBLE_EQ(laces[0]->screenBox().right(), screenCenter().x);
    EXPECT_DOUBLE_EQ(laces[1]->screenBox().left(), screenCenter().x);
    for (const Sprite* lace : laces) EXPECT_DOUBLE_EQ(lace->screenBox().top(), screenSize().height - 40);

    std::vector<std::string> drawn;
    for (const Node* node : drive::shownNodes()) {
        if (node->name() == "linenum_label" || node->name() == "line_pad") drawn.push_back(node->name());
    }
    EXPECT_THAT(drawn, testing::ElementsAre("linenum_label", "line_pad", "linenum_label", "line_pad"));
}

}  // namespace
}  // namespace glim::test
