// The reshuffle, the stars, the darts and the long wild.
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

// Plays theme 1016 against replies written out here or forced by name, then checks the pictures,
// figures, labels, sounds and requests that result. The tests that write their own replies pin
// exact boards and numbers, while the forced ones check the course of a feature. Most tests wait
// for the reels to rest, look at the stage in between, and then settle before reading the final
// state or spinning again.
constexpr const char* wildFigure = "1016_111601_effect_anim";

struct Theme1016 : PlayTest {
    Theme1016() { startIn(1016); }

    // A losing spin with wilds at the top of column 1 and the bottom of column 5.
    void spinTo(std::string_view fields, int isRestEle = 0) {
        // The fields go in before a comma that the template supplies, so they must not end in one.
        // Position 9,1 lies outside the five columns, and the reshuffle test accordingly expects
        // two wild figures for three positions.
        answer("spin",
               {fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":90000,"bigWin":0,
            "needExp":10000,"levelAward":0,{},"spinResult":{{"winTotal":0,"spinWins":[],"isRestEle":{}}},
            "dhWildPos":[{{"posCol":1,"posRow":1}},{{"posCol":9,"posRow":1}},{{"posCol":5,"posRow":4}}],
            "board":[["111601","101606","101607","101608"],["101601","101602","101603","101604"],
                     ["101609","161601_2","161601_1","101605"],["101601","101602","101603","101604"],
                     ["101606","101607","101608","111601"]]}}}})",
                            fields, isRestEle)});
        spin();
        untilReelsRest();
    }

    std::string picture(Cell cell) { return reels().symbolAt(cell)->image().name; }
};

TEST_F(Theme1016, AReshuffleStopsOnDecoysAndEndsOnTheServersBoard) {
    spinTo(R"("level":1,"exp":200)", 1);
    // The server's board has 111601 in both cells, yet the reels rest on one of 101601 to 101605
    // there, so the wilds are not given away early.
    for (const Cell cell : {Cell{1, 1}, Cell{5, 4}})
        EXPECT_THAT(picture(cell), testing::MatchesRegex("10160[1-5].png"));

    game->wait(2s);
    EXPECT_EQ(playing(wildFigure).size(), 2u);
    for (const Armature* wild : playing(wildFigure))
        EXPECT_NEAR((wild->position() - Vec2{568, 336}).length(), 213.2, 0.1);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_FALSE(reels().symbolAt(cell)->visible());

    // Together the waits bracket the end of the reshuffle: still busy 2 + 3.8 = 5.8 s after the
    // reels rest, idle by 6.1 s.
    game->wait(3.8s);
    EXPECT_FALSE(scene().idle());
    game->wait(0.3s);
    EXPECT_TRUE(scene().idle());
    for (const Cell cell : Board(5, 4).cells()) EXPECT_TRUE(reels().symbolAt(cell)->visible());
    for (const Cell cell : {Cell{1, 1}, Cell{5, 4}}) EXPECT_EQ(picture(cell), "111601.png");
}

TEST_F(Theme1016, WildCellsMeanNothingOnAPaidSpinWithoutTheReshuffle) {
    // The reply still lists the wild positions, but isRestEle stays 0, so the wild shows at once
    // and the scene is idle within 0.6 s.
    spinTo(R"("level":1,"exp":200)");
    EXPECT_EQ(picture({1, 1}), "111601.png");
    game->wait(0.6s);
    EXPECT_TRUE(scene().idle());
}

TEST_F(Theme1016, StarsBringTheExperienceThatTheBarHeldBack) {
    const std::string stars =
        R"("addExp":200,"expDhWildPos":[{"posCol":1,"posRow":2},{"posCol":4,"posRow":4}])";
    spinTo(R"("level":1,"exp":500,)" + stars);
    // The reply's exp already includes the stars' 200: (500 - 200) / 10000 gives 3.0% at first,
    // and 500 / 10000 gives 5.0% once they have landed.
    EXPECT_EQ(game->text("percent_label"), "3.0%");
    settle();
    game->wait(1s);
    EXPECT_EQ(game->text("percent_label"), "5.0%");

    // The new level holds less than the stars bring.
    spinTo(R"("level":2,"exp":50,)" + stars);
    settle();
    EXPECT_EQ(game->text("level_label"), "2");
    // 50 / 10000 is 0.5%; taking 200 from 50 would go below zero, so the final label must come
    // from the reply's own level and exp.
    EXPECT_EQ(game->text("percent_label"), "0.5%");
}

TEST_F(Theme1016, DartsPinTheirWildsAndTheLongWildStaysUntilTheNextPaidSpin) {
    game->force("darts-first");
    spin();
    game->until("start_btn");
    game->wait(1s);
    game->tap("start_btn");
    untilReelsRest();
    // Without this check the comparison below would also hold with no wilds and no darts.
    EXPECT_FALSE(playing(wildFigure).empty());
    EXPECT_EQ(playing(wildFigure).size(), playing("1016_dart_anim").size());

    settle();
    EXPECT_EQ(playing("1016_longwild_anim").size(), 1u);
    EXPECT_FALSE(reels().symbolAt({3, 1})->isShown());
    spin();
    settle();
    EXPECT_TRUE(playing("1016_longwild_anim").empty());
    EXPECT_TRUE(reels().symbolAt({3, 1})->isShown());
}

// A big win that the free spins drop still quiets the banner of the spin that won them.
TEST_F(Theme1016, TheFiveOfAKindSoundFollowsTheReplysBigWin) {
    // One round is two frames, the paid spin and its batch of four losing free spins. Only the
    // paid frame's bigWin varies; the batch's is 0 in both rounds.
    const auto round = [](int bigWin) {
        const std::string board =
            R"([["101601","101602","101603","101604"],["161601_2","161601_1","101602","101603"],
            ["101601","101602","101603","101604"],["101601","101602","101603","101604"],
            ["101601","101602","101603","101604"]])";
        const std::string losing = R"({"winTotal":0,"spinWins":[]})";
        return std::vector{
            fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":99550,"exp":450,"level":1,
                "needExp":10000,"bigWin":{},"bonusGameWay":1,"board":{},"spinResult":{{"winTotal":900,
                "spinWins":[{{"winLineWay":"1_1,2_3,3_1,4_1,5_1","winLineNum":5}}]}}}}}})",
                        bigWin, board),
            fmt::format(
                R"({{"msgid":"spin","statusCode":0,"act":3,"param":{{"coin":1,"exp":450,"needExp":10000,
                "level":1,"bigWin":0,"totalWinBet":0,"boards":[{0},{0},{0},{0}],"spinResults":[{1},{1},{1},{1}]}}}})",
                board, losing)};
    };
    std::vector<std::string> frames = round(1);
    std::ranges::copy(round(0), std::back_inserter(frames));
    answer("spin", frames);
    // The count runs over both rounds: the first, with bigWin 1, leaves it at 0, and the second,
    // with bigWin 0, brings it to 1. Settling plays out the free spins before the next paid spin.
    for (const int sounds : {0, 1}) {
        spinToResult();
        EXPECT_EQ(audio().timesPlayed("1016_5ofakind.mp3"), sounds);
        settle();
    }
}

// The big win's title stands 200 points under the screen's centre, not on it.
TEST_F(Theme1016, TheBigWinsTitleStandsUnderTheCentre) {
    game->force("mega");
    spin();
    game->until("bigwinNum", 20s);
    const auto titles = playing("1016_bigwin_anim");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles.front()->position(), (screenCenter() + Vec2{0, -200}));
    settle();
}

TEST_F(Theme1016, FreeSpinsUseASecondAutoSpinEvenWhenTheyEndInABigWin) {
    game->force("free-big");
    startAutoSpins(10);
    settle();
    // Paid spins ask with act 2, so this leaves the free spins' own request out of the count.
    const auto paid = [](const Json& request) { return request["act"] == 2; };
    // The free spins take one of the ten auto spins in addition to the paid spin that won them,
    // which leaves nine paid requests.
    EXPECT_EQ(std::ranges::count_if(requests("spin"), paid), 9);
}

struct Theme1016OnATablet : PlayTest {
    Theme1016OnATablet() {
        // The screen size has to be set before the game starts in the theme.
        options.pixels = {1024, 768};
        startIn(1016);
    }
};

// The roof under the top bar is laid at the five-of-a-kind depth after the corner flowers, so that it stands
// over them.
TEST_F(Theme1016OnATablet, TheRoofStandsOverTheCornerFlowers) {
    const auto flowers = playing("1016_flower");
    const auto roofs = picturesShown("1016_backgroud_1.png");
    ASSERT_EQ(flowers.size(), 2u);
    ASSERT_EQ(roofs.size(), 1u);
    EXPECT_EQ(roofs[0]->depth(), SlotZorder::fiveofakindDepth);
    const auto shown = drive::shownNodes();
    // A node's place in the list of shown nodes serves as its drawing order, so a higher index
    // stands in front.
    const auto drawn = [&](const Node* node) { return std::ranges::find(shown, node) - shown.begin(); };
    for (const Armature* flower : flowers) EXPECT_GT(drawn(roofs[0]), drawn(flower));
}

}  // namespace
}  // namespace glim::test
