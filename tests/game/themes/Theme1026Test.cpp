// The energy bar, free spins asked for one at a time with sticky wilds and a raised count, and the apple
// game.
#include <ranges>

#include "app/theme1026/Machine.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

// Three scatters on reels 1, 3 and 5, a second scatter on reel 2 and a bonus symbol on reels 4 and 6.
constexpr const char* startBoard =
    R"([["192601","102601","102602","102603"],["102604","192602","102605","102606"],
    ["102601","192601","102602","102603"],["162601","102604","102605","102606"],
    ["102601","102602","192601","102603"],["102604","102605","162601","102606"]])";
constexpr const char* plainBoard =
    R"([["102601","102602","102603","102604"],["102605","112601","102606","102607"],
    ["102601","102602","102603","102604"],["102605","102606","102607","102601"],
    ["102602","102603","102604","102605"],["102606","102607","102601","102602"]])";
// Where the starting board's scatters stand, as the reply names them.
constexpr const char* startScatters =
    R"("scatterPos":[{"posCol":1,"posRow":1},{"posCol":3,"posRow":2},{"posCol":5,"posRow":3}],)";

// A win runs along the top row, over `length` cells.
std::string freeSpin(int left, Coins win, std::string more = "", int length = 3, int bigWin = 0) {
    const std::string line =
        fmt::format(R"([{{"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1","winLineNum":{}}}])", length);
    SpinReply reply{.act = 4, .coin = 99'250, .board = plainBoard, .bigWin = bigWin};
    reply.result = fmt::format(R"({{"winTotal":{},"spinWins":{}}})", win, win > 0 ? line : "[]");
    reply.fields = fmt::format(R"("scatterNum":{},"engNum":50,"poolBet":750,{})", left, more);
    return reply.text();
}

struct Theme1026 : PlayTest {
    Theme1026() { startIn(1026); }

    void untilRequest(std::size_t number) {
        game->until("the next request", [&] { return requests("spin").size() == number; });
    }

    static int shown(std::string_view name) {
        return std::ranges::count(drive::shownNodes(), name, &Node::name);
    }

    void tapWhenStill(std::string_view button) {
        game->until(button);
        game->wait(0.5s);
        game->tap(button);
    }
};

// Every raise makes the count left the counter's total too, though it is below the last: a raise to 4 with 3
// left of 5 reads 4/4, one to 6 later 6/6.
TEST_F(Theme1026, AFreeRoundIsAskedForSpinBySpinWithStickyWildsAndRaisedCounts) {
    SpinReply start{
        .coin = 99'250,
        .board = startBoard,
        .fields = fmt::format(R"("scatterNum":5,"engNum":50,"poolBet":750,{})"
                              R"("lockPoses":[{{"posCol":2,"posRow":2}},{{"posCol":9,"posRow":1}}],)",
                              startScatters)};
    std::vector<std::string> replies = {
        start.text(),   freeSpin(4, 100),
        freeSpin(3, 0), freeSpin(4, 0, R"("lockPoses":[{"posCol":2,"posRow":2},{"posCol":4,"posRow":3}],)"),
        freeSpin(3, 0), freeSpin(6, 0, R"("lockPoses":[{"posCol":4,"posRow":3}],)")};
    for (int left = 5; left >= 0; --left) replies.push_back(freeSpin(left, left == 0 ? 300 : 0));
    answer("spin", replies);
    spin();
    // The trigger sends nothing to the bar; the lock position off the board is skipped.
    EXPECT_EQ(shown("flyingBonus"), 0);
    tapWhenStill("play_btn");
    EXPECT_EQ(shown("stickyWild"), 1);

    const char* const counters[] = {"5/5", "4/5", "3/5", "4/4", "3/4", "6/6",
                                    "5/6", "4/6", "3/6", "2/6", "1/6"};
    for (std::size_t number = 2; const char* counter : counters) {
        SCOPED_TRACE(number);
        untilRequest(number++);
        EXPECT_EQ(game->text("spin_left_label"), counter);
        EXPECT_EQ(shown("stickyWild"), number > 5 ? 2 : 1);
    }
    game->until("win_label");
    settle();
    std::vector<int> acts;
    for (const Json& request : requests("spin")) acts.push_back(request["act"].integer());
    EXPECT_EQ(acts, (std::vector{2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(shown("stickyWild"), 0);
}

// The spin that wins free spins shows its win as a free spin's: under "Total Win", without coin piles, in 1
// s. The second to last free spin counts as the last does, in 2 s.
TEST_F(Theme1026, TheSpinThatWinsFreeSpinsCountsAsOneAndTheSecondToLastCountsSlowly) {
    const SpinReply start{
        .coin = 99'250,
        .board = startBoard,
        .result =
            R"({"winTotal":58000,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2,6_2","winLineNum":3}]})",
        .fields = fmt::format(R"("scatterNum":2,"engNum":50,"poolBet":750,{})", startScatters)};
    answer("spin", {start.text(), freeSpin(1, 58'000), freeSpin(0, 0)});
    bool piled = false;
    const auto countsFor = [&](const char* win) {
        game->until("Polyline");
        const Seconds from = scheduler().now();
        game->until("the win", [&] {
            piled = piled || spritesShown("gold_group_f0") > 0;
            return game->text("win_label") == win;
        });
        return (scheduler().now() - from).count();
    };
    spin();
    EXPECT_NEAR(countsFor("$58,000"), 1, 0.1);
    EXPECT_EQ(game->text("feature_label"), "Total Win");
    game->until(
        "the dance", [] { return !playing("192601_anim").empty(); }, 20s);
    EXPECT_FALSE(piled || spritesShown("gold_group_f0") > 0);

    tapWhenStill("play_btn");
    EXPECT_NEAR(countsFor("$58,000"), 2, 0.1);
    settle();
}

// The last free spin's banner sounds unless its reply names a big win, whatever the machine makes of the
// total.
TEST_F(Theme1026, TheLastFreeSpinsBannerSoundsOnlyWithoutABigWinOfItsReply) {
    for (const auto& [bigWin, sounds] : {std::pair{0, 1}, {1, 0}}) {
        SCOPED_TRACE(bigWin);
        const SpinReply start{
            .coin = 99'250, .board = startBoard, .fields = R"("scatterNum":1,"engNum":50,"poolBet":750,)"};
        answer("spin", {start.text(), freeSpin(0, 300, "", 5, bigWin)});
        spin();
        tapWhenStill("play_btn");
        audio().forgetPlayed();
        game->until("Polyline", 10s);
        EXPECT_EQ(audio().timesPlayed("1026_5ofakind.mp3"), sounds);
        settle();
    }
}

// The spin that wins free spins sounds its banner as a free spin does, whatever big win its reply names.
TEST_F(Theme1026, TheSpinThatWinsFreeSpinsSoundsItsBannerWhateverBigWinItsReplyNames) {
    const SpinReply start{
        .coin = 99'250,
        .board = startBoard,
        .result = R"({"winTotal":9000,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2,6_2","winLineNum":5}]})",
        .fields = R"("scatterNum":2,"engNum":50,"poolBet":750,)",
        .bigWin = 1};
    answer("spin", {start.text(), freeSpin(1, 0), freeSpin(0, 0)});
    audio().forgetPlayed();
    spin();
    game->until("Polyline", 10s);
    EXPECT_EQ(audio().timesPlayed("1026_5ofakind.mp3"), 1);
    settle();
}

// The girl's animation stands on the screen's centre, the energy bar above the left pad, and each pad wears
// its overlay from its bottom left.
TEST_F(Theme1026, TheGirlTheBarAndThePadsStandWhereTheyBelong) {
    const auto sprites = [](std::string_view image) {
        std::vector<const Sprite*> found;
        for (const Node* node : drive::shownNodes())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->image().name == image)
                found.push_back(sprite);
        return found;
    };
    const Vec2 centre = screenCenter();
    ASSERT_EQ(playing("1026_peacetime_girl_anim").size(), 1u);
    EXPECT_EQ(playing("1026_peacetime_girl_anim")[0]->position(), centre);
    ASSERT_EQ(sprites("1026_bg_energy_1.png").size(), 1u);
    EXPECT_EQ(sprites("1026_bg_energy_1.png")[0]->parent()->position(), (centre + Vec2{-291, 139}));
    const std::vector<const Sprite*> overlays = sprites("1026_bg_line_number_3.png");
    ASSERT_EQ(overlays.size(), 2u);
    for (const Sprite* overlay : overlays) {
        EXPECT_EQ(overlay->position(), (Vec2{46, 65}));
        EXPECT_EQ(dynamic_cast<const Sprite&>(*overlay->parent()).image().name, "1026_bg_line_number_1.png");
    }
}

TEST_F(Theme1026, BonusSymbolsFlyToTheBarWhichThenShowsTheServersEnergy) {
    SpinReply paid{.coin = 99'250, .board = startBoard, .fields = R"("engNum":37,"poolBet":750,)"};
    answer("spin", {paid.text()});
    spin();
    game->until("flyingBonus");
    EXPECT_EQ(shown("flyingBonus"), 2);
    settle();
    EXPECT_EQ(game->text("bonusLabel"), "37");
    const std::vector<Json> bars = seen("ProgressBar");
    const auto bar =
        std::ranges::find(bars, Json("1026_bg_energy_2.png"), [](const Json& node) { return node["image"]; });
    ASSERT_NE(bar, bars.end());
    EXPECT_EQ((*bar)["percent"], 37) << "the bar fills as far as its number says";
}

// Untouched, the score leaves 0.2 s after its count-up has shown the win, ahead of the title's second loop; a
// touch during the count-up sends it that soon too, and one after it half a second after the touch.
TEST_F(Theme1026, TheBigWinEndsSoonAfterItsCountUp) {
    const std::pair<std::optional<Seconds>, double> cases[] = {{{}, 4.0}, {1s, 1.0}, {3.1s, 1.3}};
    const SpinReply big{.coin = 120'000,
                        .board = plainBoard,
                        .result = R"({"winTotal":20000,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1,6_1",
                            "winLineNum":3}]})",
                        .fields = R"("engNum":0,"poolBet":750,)",
                        .bigWin = 1};
    answer("spin", std::vector<std::string>(std::size(cases), big.text()));
    for (const auto& [touch, lasts] : cases) {
        SCOPED_TRACE(touch ? touch->count() : 0);
        EXPECT_NEAR(bigWinLasts("1026_bigwin_anim", touch).count(), lasts, 0.1);
        settle();
    }
}

// A feature on the last auto spin leaves the count at 0 with auto spin's controls up until its prize is
// collected: the apple game uses it as it begins, the free spins as they end.
TEST_F(Theme1026, AFeatureOnTheLastAutoSpinKeepsItsControlsAtZeroUntilTheCollection) {
    const auto hudShows = [](const char* name) { return scene().hud().node(name).visible(); };
    // The buttons tapped in turn, and the count that auto spin shows as each is up.
    using Steps = std::vector<std::pair<const char*, const char*>>;
    const std::pair<const char*, Steps> cases[] = {
        {"bonus", {{"play_btn", "0"}, {"collect_btn", "0"}}},
        {"free", {{"play_btn", "1"}, {"close_btn", "0"}}},
    };
    for (const auto& [scenario, steps] : cases) {
        SCOPED_TRACE(scenario);
        const std::size_t spins = requests("spin").size();
        game->force(scenario);
        startAutoSpins(10);
        scene().hud().setAutoSpins(1);
        for (const auto& [step, count] : steps) {
            SCOPED_TRACE(step);
            for (int i = 0; i < 400 && !drive::find(step); ++i) {
                game->wait(0.5s);
                if (!drive::find(step) && drive::find("pick_1")) drive::tapWhatIsAsked(*game);
            }
            game->until(step);
            game->wait(0.5s);
            EXPECT_EQ(scene().hud().label("autoleft_label1").text(), count);
            EXPECT_TRUE(hudShows("stopspin_layer"));
            EXPECT_FALSE(hudShows("spin_layer"));
            game->tap(step);
        }
        settle();
        EXPECT_TRUE(hudShows("spin_layer"));
        EXPECT_FALSE(scene().hud().autoSpinning());
        EXPECT_EQ(std::ranges::count(requests("spin") | std::views::drop(spins), 2,
                                     [](const Json& request) { return request["act"].integer(); }),
                  1);
    }
}

// Each apple sounds twice as it opens and adds its card to the multiplier: 2, 3, 6 and the end card's 30.
TEST_F(Theme1026, EachAppleSoundsTwiceAndAddsItsCardToTheMultiplier) {
    answerAll({{"bonusGame",
                {R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":100000,"bigWin":0,"result":{
                    "winCards":[{"cardType":1,"num":2},{"cardType":1,"num":1},{"cardType":1,"num":3},
                    {"cardType":2,"num":30}],"leftCards":[],"winTotleBet":0}}})"}}});
    game->force("bonus");
    spin();
    tapWhenStill("play_btn");
    game->until("pick_1");
    const char* shownAfter[] = {"2", "3", "6", "36"};
    for (int apple = 1; apple <= 4; ++apple) {
        SCOPED_TRACE(apple);
        audio().forgetPlayed();
        game->tap(fmt::format("pick_{}", apple));
        game->wait(0.6s);
        EXPECT_EQ(audio().timesPlayed("1026_bonus_fp.mp3"), 2);
        EXPECT_EQ(game->text("winlabel"), shownAfter[apple - 1]);
        game->wait(apple < 4 ? 2s : 0s);
    }
    settle();
}

// A touch that begins on an apple picks it as it ends, wherever that is.
TEST_F(Theme1026, AnAppleIsPickedWhereverTheTouchOnItEnds) {
    answerAll({{"bonusGame",
                {R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":100000,"bigWin":0,"result":{
                    "winCards":[{"cardType":1,"num":2},{"cardType":2,"num":3}],"leftCards":[],
                    "winTotleBet":0}}})"}}});
    game->force("bonus");
    spin();
    tapWhenStill("play_btn");
    game->until("pick_1");
    game->press(game->node("pick_3").screenBox().center());
    game->release(screenCenter() + Vec2{0, 300});
    game->wait(0.6s);
    EXPECT_EQ(game->text("winlabel"), "2");
    settle();
}

// The apples left take the left cards in apple order, grey; those beyond a short list stay covered.
TEST_F(Theme1026, TheApplesLeftShowTheLeftCardsInOrderAndTheRestStayCovered) {
    answerAll({{"bonusGame",
                {R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":100000,"bigWin":0,"result":{
                    "winCards":[{"cardType":2,"num":3}],"leftCards":[{"cardType":1,"num":3},
                    {"cardType":2,"num":30},{"cardType":1,"num":2}],"winTotleBet":0}}})"}}});
    game->force("bonus");
    spin();
    tapWhenStill("play_btn");
    game->until("pick_1");
    game->tap("pick_2");
    const auto apple = [](int tag) {
        return dynamic_cast<const Sprite*>(drive::find(fmt::format("apple_{}", tag)));
    };
    game->until(
        "the reveal", [&] { return apple(1) && apple(1)->isGrey(); }, 20s);
    std::vector<std::string> apples;
    for (int tag = 1; tag <= 10; ++tag) {
        ASSERT_NE(apple(tag), nullptr) << tag;
        apples.push_back(apple(tag)->image().name.substr(std::string_view("1026_extract_item_").size()) +
                         (apple(tag)->isGrey() ? " grey" : ""));
    }
    game->until("collect_btn", 10s);
    const std::string covered = "1.png";
    EXPECT_THAT(apples, ElementsAre("4.png grey", "5.png", "6.png grey", "3.png grey", covered, covered,
                                    covered, covered, covered, covered));
    game->wait(0.5s);
    game->tap("collect_btn");
    settle();
}

// The result of the apple game lies a step higher when a big win has come first.
TEST_F(Theme1026, TheBonusResultLiesHigherAfterABigWin) {
    for (const auto& [bigWin, depth] : {std::pair{0, 99}, {1, 100}}) {
        SCOPED_TRACE(bigWin);
        answerAll({{"bonusGame",
                    {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{
            "coin":130000,"bigWin":{},"result":{{"winCards":[{{"cardType":2,"num":30}}],"leftCards":[],
            "winTotleBet":30000}}}}}})",
                                 bigWin)}}});
        game->force("bonus");
        spin();
        tapWhenStill("play_btn");
        game->until("pick_1");
        game->tap("pick_1");
        game->until("collect_btn", 30s);
        EXPECT_EQ(drive::find("FeaturePopup")->depth(), depth);
        game->wait(0.5s);
        game->tap("collect_btn");
        settle();
    }
}

TEST_F(Theme1026, TheBonusStartScreenClosesAndPlayGoesOnWhenTheGameNeverAnswers) {
    answerAll({{"bonusGame", {}}});
    game->force("bonus");
    spin();
    game->until("FeaturePopup");
    EXPECT_EQ(shown("play_btn"), 0) << "it waits for the game's reply";
    game->wait(ServerLink::persistence - 1s);
    ASSERT_TRUE(drive::find("FeaturePopup")) << "it is asked for again meanwhile";
    game->until(
        "the player let go", [] { return !drive::find("FeaturePopup"); }, ServerLink::patience + 1s);
    EXPECT_TRUE(scene().idle());
    game->tap("close_btn");
    // The next spin's reply brings the coins that the server holds, and what it owed of the game is told.
    spin();
    settle();
    expectAtRest();
}

TEST(Theme1026Rules, TheMachineDecidesTheFreeRoundsBigWinAtFiveAndTenTimesTheBet) {
    using enum BigWinClass;
    const std::tuple<Coins, BigWinClass, BigWinClass> cases[] = {
        {499, none, none}, {500, none, big}, {1000, none, mega}, {700, mega, big}, {300, big, big}};
    for (const auto& [total, told, shown] : cases) {
        SCOPED_TRACE(total);
        EXPECT_EQ(theme1026::freeRoundBigWin(total, 100, told), shown);
    }
}

TEST(Theme1026Rules, PositionsOffTheBoardAreSkipped) {
    const ReelGrid grid{.colnum = 6, .rownum = 4};
    const Json list = Json::parse(R"([{"posCol":6,"posRow":4},{"posCol":7,"posRow":1},{"posCol":0,"posRow":2},
        {"posCol":2,"posRow":5},{"posCol":1}])")
                          .value();
    EXPECT_THAT(theme1026::positionsOf(list, grid), ElementsAre(Cell{6, 4}));
    EXPECT_TRUE(theme1026::positionsOf(Json(), grid).empty());
}

}  // namespace
}  // namespace glim::test
