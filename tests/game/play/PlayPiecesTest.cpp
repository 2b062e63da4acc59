// The windows, counters and effects of the play scene, each on an empty scene.
#include "app/layer/common/CountUp.h"
#include "app/layer/common/PopupCountdown.h"
#include "app/layer/jackpot/PoolDisplay.h"
#include "app/layer/play/BigwinShare.h"
#include "app/layer/play/ExpBar.h"
#include "app/layer/play/LevelUpLayer.h"
#include "app/layer/play/PlayTableLayer.h"
#include "app/layer/play/Scene_Totalbar.h"
#include "app/layer/play/UnlockTheme.h"
#include "app/layer/play/WinPiles.h"
#include "app/machine/kits/WildRun.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The game is started in 1001 and its scene is then swapped for an empty one, so a test sees just
// the nodes it adds itself. The pixel size goes into the options before startIn, and the sheet is
// loaded after the swap and held until the fixture goes.
class PlayPieces : public PlayTest {
protected:
    explicit PlayPieces(Size pixels = {1136, 640}) {
        options.pixels = pixels;
        startIn(1001);
        stage().replaceScene(std::make_unique<Scene>());
        game->frame();
        sheet.emplace("gold_anim.plist");
    }

    template <class T, class... Args>
    static T& add(Args&&... args) {
        // The scene owns the new node and the caller gets just a reference, which must not be used
        // once the node has left the scene, as windows here do on their own.
        return stage().scene().addChild<T>(0, std::forward<Args>(args)...);
    }

    // Counts the node itself and everything below it. A node that isn't a sprite adds 0, but its
    // children are still visited.
    static int sprites(const Node& node, std::string_view imagePrefix) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        int count = sprite && sprite->image().name.starts_with(imagePrefix);
        for (const auto& child : node.children()) count += sprites(*child, imagePrefix);
        return count;
    }

    // Needs at least one native call to have been made, since back() on an empty list is
    // undefined.
    Json lastPost() const { return game->native().calls().back().arguments; }

    std::optional<SpriteSheet> sheet;
    int calls = 0;
    // Holds the fixture's pointer, so each copy handed to a window raises the same counter.
    const std::function<void()> countCall = [this] { ++calls; };
};

TEST(CountUps, TheStepFollowsTheLastFrame) {
    struct Case {
        Seconds frame;
        FrameRate rate;
        Coins step;
    };
    // The step is the rise divided by the frames in the time, rounded up: 2 s at 60 frames a
    // second is 120 frames, and 10000 / 120 = 83.3 gives 84. At 1/20 s the plain rate counts 40
    // frames and steps by 250, while coinFrameRate steps by 125, as if there were 80. A frame of 0
    // s must not divide by zero and gives 87, and one of 3 s counts as one frame a second, so
    // 5000.
    const Case cases[] = {{1.0s / 60, {}, 84},           {1.0s / 60, coinFrameRate, 84},
                          {1.0s / 120, {}, 87},          {1.0s / 120, expFrameRate, 85},
                          {1.0s / 20, {}, 250},          {1.0s / 20, coinFrameRate, 125},
                          {0.017s, {.whole = true}, 87}, {0s, {}, 87},
                          {3s, {.whole = true}, 5000}};
    Runtime runtime;
    for (const auto& [frame, rate, step] : cases) {
        scheduler().advance(frame);
        EXPECT_EQ(CountUp::stepFor(10000, 2s, rate), step) << frame.count();
    }
    // Even a negative rise gives a step of 1, as a count with a step of zero or less would not
    // arrive.
    EXPECT_EQ(CountUp::stepFor(-5, 2s), 1);
}

// The jackpot's title spreads a rise over the frames of 80 s counted up to a whole number.
TEST(CountUps, TheTitleDividesByWholeFrames) {
    struct Case {
        Seconds frame;
        Coins rise;
        Coins step;
    };
    // In the last row 80 s of 0.02 s frames make 4000 frames, and 8001 / 4000 is just above 2, so
    // the step rounds up to 3.
    const Case cases[] = {{1.0s / 60, 4800, 1}, {1.0s / 60, 4801, 2},  // 4800 frames
                          {0.017s, 4706, 1},    {0.017s, 4707, 2},     // 4705.9 of them: 4706
                          {0.02s, 4000, 1},     {0.02s, 8001, 3}};
    Runtime runtime;
    for (const auto& [frame, rise, step] : cases) {
        scheduler().advance(frame);
        EXPECT_EQ(CountUp::stepFor(rise, 80s, titleFrameRate), step) << frame.count() << " " << rise;
    }
}

// The flag is set only when the awaited count resumes its waiter, so it tells a count that arrived
// from one that was dropped. It is held by reference and must outlive the coroutine.
Task countThenMark(Owner&, CountUp& count, Coins target, bool& reached) {
    co_await count.stepTo(target, 4);
    reached = true;
}

TEST(CountUps, ACountNeverPassesItsTargetAndWakesItsWaiterOnlyThere) {
    Runtime runtime;
    Owner owner;
    std::vector<Coins> shown;
    CountUp count(owner, [&](Coins value) { shown.push_back(value); });
    const auto run = [](int frames) {
        while (frames-- > 0) scheduler().advance(1.0s / 60);
    };

    // Three counts share one CountUp, each starting from the value the last one left. The first
    // arrives by itself, the second is ended early by finish() and the third is abandoned by
    // stop().
    bool up = false, cutShort = false, stopped = false;
    countThenMark(owner, count, 10, up);
    run(5);
    countThenMark(owner, count, -10, cutShort);
    run(1);
    count.finish();
    countThenMark(owner, count, 100, stopped);
    run(1);
    count.stop();
    run(50);

    // From 0 by 4 come 4 and 8, then 10 instead of 12, and the two spare frames show nothing.
    // Toward -10 one step gives 6 and finish() jumps to the target. Toward 100 one step gives -6,
    // and after stop() the 50 frames add nothing.
    EXPECT_THAT(shown, ElementsAre(4, 8, 10, 6, -10, -6));
    EXPECT_TRUE(up && cutShort && !stopped);
}

TEST_F(PlayPieces, WindowsLeftAloneCloseOnTheirOwnCountdowns) {
    int declined = 0;
    // Both windows are open together and the waits bracket each closing. The level-up window must
    // go between 6.4 and 6.6 s, the theme window between 11.4 and 11.6 s.
    add<UnlockTheme>().closeCallback = [&] { ++declined; };
    add<LevelUpLayer>(7, 5000, countCall);
    game->wait(3.1s);
    EXPECT_EQ(game->text("PopupCountdown"), "2");
    EXPECT_EQ(game->text("reward_label"), "5000");

    game->wait(3.3s);
    EXPECT_EQ(calls, 0);
    game->wait(0.2s);
    EXPECT_EQ(calls, 1);
    game->wait(4.8s);
    EXPECT_EQ(declined, 0);
    game->wait(0.2s);
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(stage().scene().children().empty());
}

// Each window's countdown is the same number, white, 60 points and without an edge, below and left of the
// screen's centre by as much as that window says.
TEST_F(PlayPieces, CountdownsAreWhiteSixtyPointNumbersWhereTheirWindowsPutThem) {
    struct Case {
        std::function<Node&()> open;
        Vec2 belowAndLeft;
    };
    // The windows are opened by functions so that just one exists at a time. The return type is
    // spelled out because a lambda would otherwise return the node by value.
    const Case cases[] = {
        {[&]() -> Node& { return add<LevelUpLayer>(7, 5000, countCall); }, {0, 275}},
        {[&]() -> Node& { return add<LevelUpShare>(7, 5000, countCall); }, {200, 100}},
        {[]() -> Node& { return add<BigwinShare>(1500, 2000); }, {300, 100}},
        {[]() -> Node& { return add<UnlockTheme>(); }, {0, 250}},
    };
    for (const auto& [open, belowAndLeft] : cases) {
        Node& window = open();
        game->frame();
        // A cast to a reference throws if the countdown is not a TtfLabel, so a wrong type fails
        // the test here.
        const auto& number = dynamic_cast<const TtfLabel&>(game->node("PopupCountdown"));
        SCOPED_TRACE(testing::Message() << belowAndLeft.x << " left, " << belowAndLeft.y << " below");
        EXPECT_EQ(number.screenBox().center(), screenCenter() - belowAndLeft);
        EXPECT_EQ(number.style().size, 60);
        EXPECT_EQ(number.style().color, Color::white());
        EXPECT_FALSE(number.style().bottomColor);
        EXPECT_EQ(number.style().outline, 0);
        // The countdown is looked up by name, so this window has to be gone before the next one
        // opens.
        window.removeFromParent();
        game->frame();
    }
}

struct PlayPiecesOnATablet : PlayPieces {
    PlayPiecesOnATablet() : PlayPieces({1024, 768}) {}
};

// The countdown stands where its pop-up puts it: on a wide screen on the win box, on a tablet right above it.
// Either way the win and its caption stay in sight, and come back when it goes.
void expectTheWinInSightOfCountdowns(drive::Driver& game) {
    stage().scene().addChild<Scene_Totalbar>(0).setWinNum(1'234'567);
    game.frame();
    // Measured before a countdown opens, as the place and size the label has to return to.
    const Rect home = game.node("win_label").screenBox();
    // The second pass also shows that the first countdown left the label fit to move again.
    for (const double drop : {275.0, 290.0}) {
        SCOPED_TRACE(drop);
        Node& popup = stage().scene().addChild<Node>(0);
        addCountdown(
            popup, [&popup] { popup.removeFromParent(); }, drop);
        game.frame();
        // at() throws when no countdown is shown, so the checks below can't pass against a missing
        // box.
        const Rect dial = PopupCountdown::shownBoxes().at(0);
        for (const char* label : {"win_label", "feature_label"})
            EXPECT_TRUE(game.node(label).screenBox().intersection(dial).empty()) << label;

        // Long enough for the countdown to run out and its callback to remove the pop-up. The size
        // is compared as well as the centre, so a label left scaled would fail too.
        game.wait(7s);
        EXPECT_EQ(game.node("win_label").screenBox().center(), home.center());
        EXPECT_EQ(game.node("win_label").screenBox().size, home.size);
    }
}

TEST_F(PlayPieces, TheWinAndItsCaptionStepAsideForACountdownAndComeBack) {
    expectTheWinInSightOfCountdowns(*game);
}

TEST_F(PlayPiecesOnATablet, TheCountdownAboveTheWinBoxLeavesItsCaptionInSight) {
    expectTheWinInSightOfCountdowns(*game);
}

TEST_F(PlayPieces, AShareThatOutlastsItsWindowIsReportedButCollectsNothingMore) {
    add<LevelUpShare>(7, 5000, countCall);
    // The share is tapped late in the countdown, so that the window can run out while the share is
    // still under way. Both endings together may make just one call, yet the share is still
    // reported once.
    game->wait(6.3s);
    game->tap("share_btn");
    EXPECT_EQ(lastPost()[0].text(), "Dust & DynamiteLevel Up");
    EXPECT_EQ(lastPost()[1].text(), "I've got a big win in Dust & Dynamite");

    game->wait(2s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(requests("ShareFBSucceed").size(), 1u);
}

TEST_F(PlayPieces, WritingAMessageStopsTheCountdownAndAFailedShareStillCloses) {
    game->native().outcome = PracticeNative::Outcome::fail;
    add<BigwinShare>(1500, 2000).endcall = countCall;
    game->wait(1s);
    EXPECT_EQ(game->text("share_label2"), "SHARE 0/2");
    // Tapping the field is what stops the countdown: 10 s is well past the time a window left
    // alone would close. The newline ends the entry and is not part of the posted message.
    game->tap("TextField");
    game->type("Look at this\n");
    game->wait(10s);
    EXPECT_EQ(calls, 0);

    game->tap("share_btn");
    EXPECT_EQ(lastPost()[1].text(), "Look at this");
    // The failed share closes the window and makes the end call, but nothing is reported to the
    // server.
    game->wait(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(requests("ShareFBSucceed").empty());

    // A stored count of 3 is past the 2 in "0/2", so the window shows another label and no
    // gold_img. With nothing typed, the post falls back on a text made from the window's two
    // amounts.
    store().set(FaceBookShareTimesKey, 3);
    add<BigwinShare>(1500, 2000);
    game->wait(1s);
    EXPECT_EQ(game->text("share_label1"), "SHARE 2");
    EXPECT_FALSE(drive::find("gold_img"));
    game->tap("share_btn");
    EXPECT_THAT(lastPost()[1].text(), HasSubstr("Won $1,500 Coins from a $2,000 Coin bet"));
}

TEST_F(PlayPieces, TheBarFillsTheOldLevelOnceAndLandsOnItsTarget) {
    auto& bar = add<ExpBar>(add<Layout>("scene"));
    bar.reset({3, 0, 8000});

    bar.toUpdateExp({0, 3000, 8000}, 1001);
    EXPECT_EQ(sprites(bar, "xpstar"), 2);
    game->wait(0.7s);
    EXPECT_EQ(game->text("percent_label"), "37.5%");
    // The bar is 27 wide when empty and gains up to 243: 3000 / 8000 is 0.375, so 118.125.
    EXPECT_DOUBLE_EQ(game->node("percent_bar").size().width, 27 + 243 * 0.375);

    // Both amounts are too large for a signed 32-bit number. Their ratio is exactly one half,
    // which puts the bar at 27 + 121.5 = 148.5.
    bar.toUpdateExp({5, 4'000'000'025, 8'000'000'050}, 10001);
    game->wait(6s);
    EXPECT_EQ(game->text("level_label"), "5");
    EXPECT_EQ(game->node("percent_bar").size().width, 27 + 243 / 2.0);
    EXPECT_FALSE(bar.filling());
}

TEST_F(PlayPieces, AFillCutShortStandsInTheNewLevel) {
    auto& bar = add<ExpBar>(add<Layout>("scene"));
    bar.reset({1, 0, 1000});
    bar.toUpdateExp({2, 500, 2000}, 100);
    // No frame runs after this, so the level and the text must be right as soon as finish()
    // returns: 500 / 2000 is 25.0%.
    bar.finish();
    EXPECT_EQ(bar.level(), 2);
    EXPECT_EQ(game->text("percent_label"), "25.0%");
}

TEST_F(PlayPieces, PilesAndTheirFlyingCoinsFollowTheWinAndLeaveNothingBehind) {
    struct Case {
        Coins win;
        bool big;
        int piles;
        int coins;
    };
    auto& piles = add<WinPiles>();
    // 500 and 501 lie on either side of a limit, and 1001 reaches the third pile. The big flag
    // gives three piles and ten coins even for a win of 5.
    for (const Case& c :
         {Case{500, false, 1, 5}, {501, false, 2, 7}, {1001, false, 3, 10}, {5, true, 3, 10}}) {
        piles.toPileCoins(c.win, c.big, false);
        game->wait(0.3s);
        piles.clearCoinPiles();
        piles.instantPileCoins(c.win, c.big);  // ignored while they sink
        game->wait(0.1s);
        // Taken 0.1 s after the clearing, when the sinking piles and the flying coins are all
        // still children. Had the second call been obeyed, there would be more of them.
        EXPECT_EQ(std::ssize(piles.children()), c.piles + c.coins) << c.win;
        EXPECT_EQ(sprites(piles, "icon_gold_min"), c.coins) << c.win;
        game->wait(2.5s);
        EXPECT_TRUE(piles.children().empty()) << c.win;
    }
    // Once the old piles are gone a new call is taken again, and 700 falls in the range of seven
    // coins.
    piles.instantPileCoins(700, false);
    game->wait(0.1s);
    EXPECT_EQ(sprites(piles, "icon_gold_min"), 7);
}

// A wild still due when the reels come to rest would stand on a board that has been paid, until the next
// spin's end.
TEST_F(PlayPieces, AWildRunDropsTheWildsThatAreStillDueWhenTheReelsRest) {
    const SpriteSheet symbols("wildwest.plist");
    Node& machine = add<Node>();
    auto& reels = add<SlotReelWidget>(ReelGrid{.colnum = 5, .rownum = 3, .cell = {168, 158}}, 100109);
    Board board(5, 3);
    for (const Cell cell : board.cells()) board[cell] = {100101};
    reels.showInitBoard(board);

    std::vector<Cell> laid;
    // With a landing of 0.1 s both wilds are down before the reels rest. With 3 s the reels rest
    // first, so neither may be laid, although the wait of 5 s runs past their time.
    for (const Seconds landing : {Seconds(0.1), Seconds(3)}) {
        SCOPED_TRACE(landing.count());
        laid.clear();
        reels.makeSpin();
        reels.receiveResultData(board);
        // The wilds are laid after the stop has been asked for but while the reels still turn,
        // which is the stretch the run has to watch.
        reels.stopNormalSpin();
        layWilds(machine, {.targets = {{1, 1}, {2, 2}},
                           .interval = 0.2s,
                           .landing = landing,
                           .land = [&laid](Cell cell) { laid.push_back(cell); },
                           .reels = &reels});
        game->wait(5s);
        EXPECT_FALSE(reels.spinning());
        EXPECT_EQ(laid.size(), landing < 1s ? 2u : 0u);
    }
}

TEST_F(PlayPieces, AMegaShowerStaysBoundedAndGoesTwoSecondsAfterItsEnd) {
    auto& box = add<Scene_Totalbar>();
    // Ending a big win that never began must do no harm to the one started next.
    box.onBigWinEnd();
    box.playBigWinEffect(true);
    game->wait(12s);
    EXPECT_GT(sprites(box, "icon_gem"), 0);
    // After 12 s of shower the coins must have levelled off, so old ones have to leave as new ones
    // come.
    EXPECT_THAT(sprites(box, "gold_f"), testing::AllOf(testing::Gt(50), testing::Lt(200)));
    EXPECT_FALSE(drive::find("feature_label"));

    box.onBigWinEnd();
    game->wait(1.9s);
    // A second end at 1.9 s must not restart the two seconds: the rain is still there now and gone
    // at 2.1 s.
    box.onBigWinEnd();
    EXPECT_TRUE(drive::find("GoldRain"));
    game->wait(0.2s);
    EXPECT_FALSE(drive::find("GoldRain"));
    box.playNormalWinEffect();
    EXPECT_TRUE(drive::find("feature_label"));
}

TEST_F(PlayPieces, ThePaytableTurnsInARingAndIgnoresPressesWhileItMoves) {
    const SpriteSheet symbols("wildwest.plist");
    add<PlayTableLayer>(1001);
    // The pages are numbered 1 to 3 and the table opens on 1, so a step back leads to 3, and a
    // step on from 3 leads to 1.
    const std::pair<const char*, int> turns[] = {{"pre_btn", 3},  {"pre_btn", 2},  {"next_btn", 3},
                                                 {"next_btn", 1}, {"next_btn", 2}, {"next_btn", 3}};
    for (const auto& [button, page] : turns) {
        game->tap(button);
        // This press comes while the page is moving. If it counted, the table would turn two pages
        // and stop on the wrong one.
        game->tap(button);
        game->wait(0.4s);
        // 568 is the middle of the 1136 wide screen. The marker stands at a quarter, a half or
        // three quarters of its parent's width for pages 1, 2 and 3.
        EXPECT_NEAR(game->node(fmt::format("table_layer{}", page)).screenBox().center().x, 568, 0.01);
        const Node& marker = game->node("page_point");
        EXPECT_EQ(marker.position().x, marker.parent()->size().width * page / 4);
    }
    game->tap("backtogame_btn");
    EXPECT_FALSE(drive::find("PlayTableLayer"));
}

}  // namespace
}  // namespace glim::test
