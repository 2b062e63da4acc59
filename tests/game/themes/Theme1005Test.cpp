// The cakes that follow some paid spins, the free spins that the bonus cake's way decides, and when the stop
// button comes on.
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

// Its top line pays 100 coins: three J and three Q beneath them.
const std::string board =
    R"([["100501","100502","100503","100504"],["100501","100502","100505","100506"],
    ["100501","100502","100507","100508"],["100503","100504","100505","100506"],
    ["100507","100508","100503","100504"],["100505","100506","100507","100508"]])";
const std::string topLine = R"({"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1","winLineNum":3})";
const std::string bonusBoard =
    R"([["100501","100502","100503","100504"],["160501_2","160501_1","100505","100506"],
    ["100501","160501_2","160501_1","100508"],["100503","100504","160501_2","160501_1"],
    ["160501_2","160501_1","100503","100504"],["100505","100506","100507","100508"]])";

std::string paidSpin(std::string_view shown, std::string_view fields, Coins coin = 100'000, Coins win = 0,
                     std::string_view lines = "") {
    return SpinReply{.coin = coin,
                     .board = std::string(shown),
                     .result = fmt::format(R"({{"winTotal":{},"spinWins":[{}]}})", win, lines),
                     .fields = std::string(fields)}
        .text();
}

std::string batch(int spins, std::string_view fields = "") {
    return SpinReply{
        .act = 3, .coin = 99'250, .boards = std::vector(spins, board), .fields = std::string(fields)}
        .text();
}

struct Theme1005 : PlayTest {
    Theme1005() { startIn(1005); }

    static Vec2 cellCenter(Cell cell) {
        return {screenCenter().x - 470 + 157 * (cell.col - 1) + 78.5, 75 + 65 + 130 * (4 - cell.row)};
    }

    static const SlotMachineLayer& machine() {
        for (const Node* node : drive::shownNodes())
            if (const auto* found = dynamic_cast<const SlotMachineLayer*>(node)) return *found;
        throw std::logic_error("no machine");
    }
};

// The win box shows the board's own win and the balance stops short of the award while the cakes are up;
// once they have gone the award is the win and the balance is the server's.
TEST_F(Theme1005, AFiveTimesCakeShowsThePlainWinFirstAndThenTheAward) {
    answer("spin", {paidSpin(board, R"("addBoard":{"addType":2,"winTotal":500},)", 100'000, 100, topLine)});
    const Coins before = shownCoins();
    spin();
    untilPickable();
    EXPECT_EQ(shownWin(), 100);
    EXPECT_EQ(shownCoins(), 100'000 - 500 + 100);
    EXPECT_FALSE(drive::find("WinPiles") && drive::find("pile_1"));
    EXPECT_FALSE(drive::find("Polyline")) << "no lines in the first pass";

    game->drag({568, 450}, {568, 150});  // a swipe starts nothing meanwhile
    game->tap("pick_2");
    game->tap(Vec2{568 - 190, 310});  // a second pick, on the left cake, changes nothing
    game->wait(3s);
    const std::tuple<const char*, const char*, bool> opened[] = {{"prize_1", "1005_ui_2x.png", true},
                                                                 {"prize_2", "1005_ui_5x.png", false},
                                                                 {"prize_3", "1005_ui_wild.png", true}};
    for (const auto& [name, image, grey] : opened) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sprite(name));
        EXPECT_EQ(sprite(name)->image().name, image);
        EXPECT_EQ(greyed(*sprite(name)), grey);
    }
    game->until("cake_badge", 5s);
    EXPECT_EQ(shownWin(), 100);
    settle();
    EXPECT_EQ(shownWin(), 500);
    EXPECT_EQ(shownCoins(), 100'000);
    EXPECT_TRUE(drive::find("Polyline"));
    EXPECT_EQ(requests("spin").size(), 1u);
    EXPECT_EQ(before, 100'000);
}

// The board's own win counts on over the cakes as they come, in the win box above them: its coins rain and
// its sound loops until it lands, and then the rain runs dry.
TEST_F(Theme1005, TheBoardsOwnWinCountsOnAboveTheComingCakesUntilItLands) {
    answer("spin", {paidSpin(board, R"("addBoard":{"addType":1,"winTotal":1600},)", 100'800, 800, topLine)});
    audio().forgetPlayed();
    spin();
    game->until(
        "the count", [&] { return shownWin() > 0; }, 30s);
    int aboveCakes = 0;  // frames of the count with the cakes up
    game->until("the landing", [&] {
        if (shownWin() == 800) return true;
        const Node* cakes = drive::find("CakeScreen");
        if (!cakes) return false;
        ++aboveCakes;
        const std::vector<Node*> shown = drive::shownNodes();
        const auto drawn = [&shown](const Node* node) {
            return std::ranges::find(shown, node) - shown.begin();
        };
        const auto backdrop = std::ranges::find_if(shown, [cakes](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->parent() == cakes && sprite->image().name == "blackbg.png";
        });
        if (backdrop == shown.end()) {
            ADD_FAILURE() << "the cakes' backdrop";
            return true;
        }
        EXPECT_GT(drawn(drive::find("win_label")), drawn(*backdrop)) << "the win box above the cakes";
        EXPECT_TRUE(audio().looping("gq_yingq1-loop.mp3"));
        EXPECT_TRUE(drive::find("GoldRain"));
        return false;
    });
    // 2 s at 58 frames a second makes steps of 7, which reach 800 in 115 frames of 1/60 s; the cakes come
    // after 1.5 s.
    EXPECT_NEAR(aboveCakes, 115 - 90, 2);
    EXPECT_FALSE(audio().looping("gq_yingq1-loop.mp3"));
    EXPECT_EQ(audio().timesPlayed("gq_yingq2.mp3"), 1);
    game->wait(1.9s);
    EXPECT_TRUE(drive::find("GoldRain")) << "it runs dry as the count lands, and goes 2 s later";
    game->wait(0.2s);
    EXPECT_FALSE(drive::find("GoldRain"));
    settle();
}

// Whichever cake is picked opens on the server's prize; the other two take the others, the lower one
// leftmost.
TEST_F(Theme1005, TheOtherCakesOpenInGreyOnTheOtherPrizes) {
    const std::tuple<int, const char*, std::array<const char*, 3>> cases[] = {
        {1, "pick_1", {"1005_ui_2x.png", "1005_ui_5x.png", "1005_ui_wild.png"}},
        {3, "pick_3", {"1005_ui_2x.png", "1005_ui_5x.png", "1005_ui_wild.png"}},
        {3, "pick_1", {"1005_ui_wild.png", "1005_ui_2x.png", "1005_ui_5x.png"}},
        {2, "pick_3", {"1005_ui_2x.png", "1005_ui_wild.png", "1005_ui_5x.png"}}};
    for (const auto& [type, picked, images] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", type, picked));
        const std::string cake =
            type == 3
                ? R"("addBoard":{"addType":3,"changeEle":"100505","spinResult":{"winTotal":300,"spinWins":[]}},)"
                : fmt::format(R"("addBoard":{{"addType":{},"winTotal":300}},)", type);
        answer("spin", {paidSpin(board, cake, 100'000, 100, topLine)});
        spin();
        untilPickable();
        game->tap(picked);
        game->wait(3s);
        for (int cake = 1; cake <= 3; ++cake) {
            const Sprite* prize = sprite(fmt::format("prize_{}", cake));
            ASSERT_TRUE(prize) << cake;
            EXPECT_EQ(prize->image().name, images[cake - 1]) << cake;
            EXPECT_EQ(greyed(*prize), fmt::format("pick_{}", cake) != picked) << cake;
        }
        settle();
    }
}

// Only where the touch ends counts: it picks the cake that it is lifted on, wherever it went down, and none
// when it is lifted beside them.
TEST_F(Theme1005, ATouchPicksTheCakeWhereItEnds) {
    // The cakes by number, and 0 beside them.
    const auto place = [this](int cake) {
        return cake ? game->node(fmt::format("pick_{}", cake)).screenBox().center()
                    : screenCenter() + Vec2{0, 230};
    };
    const std::tuple<int, int, int> cases[] = {{1, 3, 3}, {0, 2, 2}, {1, 0, 0}};  // down, up, picked
    for (const auto& [down, up, picked] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", down, up));
        answer("spin",
               {paidSpin(board, R"("addBoard":{"addType":2,"winTotal":500},)", 100'000, 100, topLine)});
        spin();
        untilPickable();
        game->press(place(down));
        game->move(place(up));
        game->release(place(up));
        game->wait(3s);
        for (int cake = 1; cake <= 3; ++cake) {
            const Sprite* prize = sprite(fmt::format("prize_{}", cake));
            if (!picked) {
                EXPECT_FALSE(prize) << cake;
            } else {
                ASSERT_TRUE(prize) << cake;
                EXPECT_EQ(greyed(*prize), cake != picked) << cake;
            }
        }
        settle();
    }
}

// The plain win is 0: the first pass counts nothing. A label lands on each of the sweet's four cells, a cell
// of the tall cake never matches, and the lines are the award's.
TEST_F(Theme1005, AWildCakeLaysALabelOnEachCellOfItsSweetAndShowsTheAwardsLines) {
    const std::string shown =
        R"([["100505","100502","100503","100504"],["100509_4","100509_3","100509_2","100509_1"],
        ["100501","100505","100507","100508"],["100503","100504","100505","100506"],
        ["100507","100508","100503","100505"],["100505","100506","100507","100508"]])";
    const std::string wilds =
        R"("addBoard":{"addType":3,"changeEle":"100505","spinResult":{"winTotal":800,"spinWins":[)" +
        topLine + "," + R"({"winLineWay":"1_2,2_2,3_2,4_2,5_2,6_2","winLineNum":4})" + "]}},";
    answer("spin", {paidSpin(shown, wilds, 100'000, 0)});
    spin();
    untilPickable();
    EXPECT_EQ(shownWin(), 0);
    EXPECT_EQ(shownCoins(), 100'000 - 800);
    game->tap("pick_3");
    game->until("moveWild", 10s);
    game->wait(1.5s);
    // Each lands on its cell's centre, moved by its column's anchor and its own nudge.
    const std::pair<Cell, double> landings[] = {
        {{1, 1}, -6}, {{3, 2}, 0}, {{4, 3}, 2.5}, {{5, 4}, 4}, {{6, 1}, -3}};
    std::vector<Vec2> labels;
    for (const Node* node : drive::shownNodes())
        if (node->name() == "moveWild") labels.push_back(node->position());
    EXPECT_EQ(labels.size(), 5u);
    for (const auto& [cell, shift] : landings) {
        const Vec2 expected = cellCenter(cell) + Vec2{shift, 0};
        EXPECT_TRUE(std::ranges::any_of(labels, [&](Vec2 at) { return (at - expected).length() < 0.01; }))
            << cell.col << "," << cell.row;
    }
    game->until("Polyline", 5s);
    EXPECT_EQ(linesDrawn(), 2);
    settle();
    EXPECT_EQ(shownWin(), 800);
    EXPECT_EQ(shownCoins(), 100'000);

    answer("spin", {paidSpin(board, "")});
    spin();
    EXPECT_FALSE(drive::find("moveWild"));
    settle();
}

// Only a paid spin brings cakes: a batch that carried them shows none.
TEST_F(Theme1005, ABatchThatCarriesCakesChangesNothing) {
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)", 99'250),
                    batch(10, R"("addBoard":{"addType":2,"winTotal":5000},)")});
    spin();
    game->until("1005_ui_btn_play", 30s);
    game->tap("1005_ui_btn_play");
    for (int i = 0; i < 200 && !drive::find("1005_ui_btn_collect"); ++i) {
        EXPECT_FALSE(drive::find("pick_1"));
        game->wait(0.2s);
    }
    settle();
    EXPECT_EQ(shownCoins(), 99'250);
}

TEST_F(Theme1005, EachWayHasItsCountAndItsPictureAndAnUnknownOneKeepsTheLast) {
    for (const auto& [way, count] : {std::pair{4, 50}, {2, 15}, {7, 15}, {3, 20}, {1, 10}}) {
        SCOPED_TRACE(way);
        answer("spin",
               {paidSpin(bonusBoard, fmt::format(R"("bonusGameWay":{},)", way), 99'250), batch(count)});
        spin();
        game->until("1005_ui_btn_play", 30s);
        EXPECT_EQ(sprite("freeSpinCount")->image().name, fmt::format("1005_freespin_{}.png", count));
        game->tap("1005_ui_btn_play");
        game->until("the batch", [this] { return reels().spinning(); });
        untilReelsRest();
        EXPECT_EQ(game->text("spin_left_label"), fmt::format("{}/{}", count, count));
        settle();
    }
}

// The first hint sounds where the first two columns with a bonus cake meet, though neither is the first
// column. Two bonus cakes in one column: only the upper one dances.
TEST_F(Theme1005, TheBonusCakesHintOnceAndDanceOneAColumn) {
    const std::string twoInOne =
        R"([["100501","100502","100503","100504"],["160501_2","160501_1","160501_2","160501_1"],
        ["100501","160501_2","160501_1","100508"],["100503","100504","160501_2","160501_1"],
        ["160501_2","160501_1","100503","100504"],["100505","100506","100507","100508"]])";
    answer("spin", {paidSpin(twoInOne, R"("bonusGameWay":1,)", 99'250), batch(10)});
    spin();
    game->until(
        "the celebration", [] { return !playing("1005_160501_anim").empty(); }, 20s);
    EXPECT_EQ(playing("1005_160501_anim").size(), 4u);
    const Vec2 upper = playing("1005_160501_anim")[0]->position();
    EXPECT_GT(upper.y, 75 + 2 * 130);
    EXPECT_EQ(audio().timesPlayed("1005_jias1.mp3"), 1);
    settle();
}

// The glow and the bonus cakes' dance stand at their columns' anchors; a cake dances 10 points below its
// middle where its upper half lies over the window, 5 points below it where it shows whole or its lower half
// lies under the window. A glow made on the fourth column starts its suspense over at once.
TEST_F(Theme1005, TheGlowAndTheDanceStandAtTheirColumnsAnchors) {
    const std::string cut =
        R"([["160501_1","100502","100503","100504"],["100501","100502","100505","100506"],
        ["100501","160501_2","160501_1","100508"],["100503","100504","100505","100506"],
        ["100507","100508","100503","160501_2"],["100505","100506","100507","100508"]])";
    answer("spin", {paidSpin(cut, R"("bonusGameWay":1,)", 99'250), batch(10)});
    spin();
    game->until(
        "the glow", [] { return !playing("1005_effect_three_anim").empty(); }, 20s);
    EXPECT_EQ(audio().timesPlayed("1005_jias2.mp3"), 2);
    const Vec2 glow = playing("1005_effect_three_anim").front()->position();
    EXPECT_NEAR((glow - Vec2{cellCenter({4, 1}).x + 4, 75 + 260}).length(), 0, 0.01);
    game->until(
        "the dance", [] { return !playing("1005_160501_anim").empty(); }, 20s);
    const Vec2 dances[] = {cellCenter({1, 1}) + Vec2{-8, 65 - 10}, cellCenter({3, 2}) + Vec2{0, -65 - 5},
                           cellCenter({5, 4}) + Vec2{8, -65 - 5}};
    ASSERT_EQ(playing("1005_160501_anim").size(), std::size(dances));
    for (const Vec2 at : dances) {
        EXPECT_TRUE(std::ranges::any_of(
            playing("1005_160501_anim"),
            [&](const Armature* dance) { return (dance->position() - at).length() < 0.01; }))
            << at.x << "," << at.y;
    }
    settle();
}

// A manual spin may be stopped six column delays after its board, an auto spin stops 1.4 s after it.
TEST_F(Theme1005, TheStopButtonComesOnSixColumnDelaysAfterTheBoard) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        answer("spin", {paidSpin(board, "")});
        automatic ? startAutoSpins(10) : spin();
        if (automatic) scene().hud().setAutoSpins(1);
        game->until("the reply", [] { return machine().serverCoins().has_value(); });
        const Seconds answered = scheduler().now();
        if (!automatic) {
            game->until("the stop button", [] { return scene().hud().button("btn_stop").enabled(); });
            EXPECT_NEAR((scheduler().now() - answered).count(), 0.6, 0.05);
        }
        std::optional<Seconds> firstStop;
        reels().columnStopped.listen(reels(), [&](int col) {
            if (col == 1 && !firstStop) firstStop = scheduler().now();
        });
        untilReelsRest();
        ASSERT_TRUE(firstStop);
        const double stopped = (*firstStop - answered).count();
        if (automatic) {
            EXPECT_THAT(stopped, testing::AllOf(testing::Ge(1.4), testing::Lt(1.8)));
        } else {
            EXPECT_GT(stopped, SlotReelWidget::unaidedStop.count());
        }
        settle();
    }
}

// A winning symbol's animation stands at its column's anchor moved by the column's own nudge and the
// symbol's offset, the tall cake's from its whole height; a light frame at the anchor alone.
TEST_F(Theme1005, TheWinEffectsStandAtTheirColumnsAnchors) {
    const std::string shown =
        R"([["110501","100502","100503","100504"],["100505","100502","100503","100504"],
        ["100506","100502","100503","100504"],["100507","100502","100503","100504"],
        ["100508","100502","100503","100504"],["100509_4","100509_3","100509_2","100509_1"]])";
    const std::string line = R"({"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1","winLineNum":6})";
    answer("spin", {paidSpin(shown, "", 100'000, 100, line)});
    spinToResult();
    game->wait(2.5s);  // the lone line's first turn, and its effects
    const Vec2 tallCenter{cellCenter({6, 1}).x, 75 + 260};
    const std::tuple<const char*, Vec2> effects[] = {
        {"1005_110501_anim", cellCenter({1, 1}) + Vec2{-8 + 7.7, 0}},
        {"1005_100505_anim", cellCenter({2, 1}) + Vec2{-4 + 3.8, 5}},
        {"1005_100506_anima", cellCenter({3, 1}) + Vec2{0.02, 5}},
        {"1005_100507_anim", cellCenter({4, 1}) + Vec2{4 - 2, 5}},
        {"1005_100508_anim", cellCenter({5, 1}) + Vec2{8 - 5, 5}},
        {"1005_100509_anim", tallCenter + Vec2{2 - 1, -11.5}},
    };
    for (const auto& [file, at] : effects) {
        SCOPED_TRACE(file);
        ASSERT_EQ(playing(file).size(), 1u);
        EXPECT_NEAR((playing(file).front()->position() - at).length(), 0, 0.01);
    }
    std::vector<double> frames;
    for (const Armature* frame : playing("1005_public_anim")) frames.push_back(frame->position().x);
    std::ranges::sort(frames);
    const double anchors[] = {-4, 0, 4, 8};  // the frames of columns 2 to 5
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(frames[i], cellCenter({i + 2, 1}).x + anchors[i], 0.01) << i;
    settle();
}

// The pop-ups count down 350 points left of the centre and 200 below it.
TEST_F(Theme1005, BothFreeSpinPopupsCountDownLowOnTheLeft) {
    answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)", 99'250), batch(10)});
    spin();
    for (const char* button : {"1005_ui_btn_play", "1005_ui_btn_collect"}) {
        SCOPED_TRACE(button);
        game->until(button, 120s);
        EXPECT_EQ(game->node("PopupCountdown").position(), (screenCenter() - Vec2{350, 200}));
        game->wait(0.5s);
        game->tap(button);
    }
    settle();
}

// Enters the theme at each screen shape in turn.
struct Theme1005Shapes : PlayTest {};

// On either screen shape each pop-up stands 310 points above the screen's foot, and over a "blackbg.png" at
// opacity 250 that covers the whole screen, with no dim of its layout's own.
TEST_F(Theme1005Shapes, BothFreeSpinPopupsStandLowOverTheBlackBackdrop) {
    for (const Size pixels : {Size{1136, 640}, Size{1024, 768}}) {
        SCOPED_TRACE(pixels.height);
        options.pixels = pixels;
        start();
        drive::enter(*game, 1005);
        answer("spin", {paidSpin(bonusBoard, R"("bonusGameWay":1,)", 99'250), batch(10)});
        spin();
        for (const char* button : {"1005_ui_btn_play", "1005_ui_btn_collect"}) {
            SCOPED_TRACE(button);
            game->until(button, 120s);
            game->wait(0.5s);
            for (const Node* node : popupShown()) {
                if (node->name() == "panel") {
                    EXPECT_NEAR(node->screenBox().center().y, 310, 0.5);
                }
            }
            expectPopupBackdrop(250);
            game->tap(button);
        }
        settle();
    }
}

// The title appears, loops once and disappears whatever the score does: it is still looping as the score
// jumps, leaves while it lands, and play waits for it to have gone.
TEST_F(Theme1005, TheBigWinEndsWithItsTitleNotWithTheScoresLanding) {
    answer("spin", {SpinReply{.coin = 100'000,
                              .board = board,
                              .result = fmt::format(R"({{"winTotal":5000,"spinWins":[{}]}})", topLine),
                              .bigWin = 1}
                        .text()});
    spin();
    game->until("bigwinNum", 20s);
    const auto title = [] {
        const auto shown = playing("1005_bigwin_anim");
        return shown.empty() ? std::string("gone") : shown.front()->playing();
    };
    game->wait(2.3s);  // the score is on its way
    EXPECT_EQ(title(), "1005_bigwin_anim_hit");
    game->until("the landing", [] { return !drive::find("bigwinNum"); });
    EXPECT_EQ(title(), "1005_bigwin_anim_hit_disappear");
    EXPECT_FALSE(scene().idle());
    game->wait(0.3s);
    EXPECT_EQ(title(), "gone");
    settle();
    EXPECT_TRUE(scene().idle());
}

}  // namespace
}  // namespace glim::test
