// The play scene and the shared machine, on theme 1001, against literal replies.
#include "app/publicdata/GameData.h"
#include "platform/core/Log.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

// Five columns of three cells, each from the top down. 100101 leads the first three columns, which
// agrees with the 3 in topLine.
constexpr const char* board =
    R"([["100101","100102","100103"],["100101","100104","100105"],["100101","100102","100103"],
                                  ["100106","100104","100105"],["100107","100108","100109"]])";
// The way lists its cells as column_row, so this line runs through the first row of all five
// columns.
constexpr const char* topLine = R"([{"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}])";

// The player starts with 100,000 coins and bets 450.
std::string paidSpin(Coins win, Coins coin, std::string_view more = R"("level":1,"bigWin":0)") {
    // `coin` is the balance after the spin and has to fit the win: 100,000 - 450 + 1,500 =
    // 101,050. `more` is pasted in as bare JSON fields, and since it replaces the default, a
    // caller must repeat level and bigWin. The doubled braces are fmt's way to print one.
    return fmt::format(
        R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":{},"exp":450,"needExp":10000,{},
                           "board":{},"spinResult":{{"winTotal":{},"spinWins":{}}}}}}})",
        coin, more, board, win, win > 0 ? topLine : "[]");
}

// Its trigger field must start nothing.
std::string batchOfThree() {
    // The wins 100, 0 and 1200 add up to totalWinBet. The coin of 1 is far from the true balance,
    // so it would show at once if a batch's coin were taken over.
    return fmt::format(
        R"({{"msgid":"spin","statusCode":0,"act":3,"param":{{"coin":1,"exp":450,"needExp":10000,"level":1,
                           "bigWin":0,"bonusGameWay":3,"totalWinBet":1300,"boards":[{0},{0},{0}],"spinResults":[
                           {{"winTotal":100,"spinWins":{1}}},{{"winTotal":0,"spinWins":[]}},{{"winTotal":1200,"spinWins":{1}}}]}}}})",
        board, topLine);
}

// A paid spin without a win, which leaves 100,000 - 450 coins and starts the free spins through
// its bonusGameWay.
const std::string trigger = paidSpin(0, 99'550, R"("level":1,"bigWin":0,"bonusGameWay":3)");

struct Play : PlayTest {
    Play() { startIn(1001); }

    // Measures in the scheduler's time, so the results do not depend on how fast the test runs,
    // though they can be off by about a frame. Hence the small tolerances in the tests.
    Seconds timeUntil(const std::function<bool()>& condition) {
        const Seconds before = scheduler().now();
        game->until("the next step", condition);
        return scheduler().now() - before;
    }
    bool shows(const char* label, std::string_view text) const {
        // The label is looked up first, so one that is not on the stage yet counts as "no" and the
        // function can serve as a condition to wait for.
        return drive::find(label) && game->text(label) == text;
    }
    bool enabled(const char* button) const { return scene().hud().button(button).enabled(); }
    void untilReplied() {
        // The experience bar begins to fill when a reply arrives, so this suits replies that bring
        // experience.
        game->until("the reply", [] { return scene().expBar().filling(); });
    }
};

TEST_F(Play, APaidSpinTakesTheBetStopsOnTheBoardAndCountsTheWin) {
    answer("spin", {paidSpin(1'500, 101'050)});
    spin();
    // The whole request is compared as text, so an extra or missing field fails as well.
    EXPECT_EQ(
        requests("spin").at(0).dump(),
        fmt::format(
            R"({{"act":2,"mapId":1001,"model":3,"msgid":"spin","param":{{"askNum":0,"betNum":3,"pkId":"{}","reqNum":1}}}})",
            gameData().getUserInfo().pkid));
    EXPECT_FALSE(enabled("btn_add"));

    untilReplied();
    EXPECT_NEAR(timeUntil([&] { return enabled("btn_stop"); }).count(), 1.4, 0.02);
    game->tap("btn_stop");
    game->until("the reels' rest", [] { return !drive::find<SlotReelWidget>()->spinning(); });
    // The reels are at rest but the win is not credited yet, so just the bet is gone: 100,000 -
    // 450.
    EXPECT_EQ(game->text("total_coins_label"), "99,550");
    EXPECT_NEAR(timeUntil([] { return drive::find("Polyline"); }).count(), 0.5, 0.02);
    // The scene is already idle while the win is still being counted, so the player need not wait
    // for the count to spin again.
    EXPECT_TRUE(scene().idle());
    // Five cells and one point at either end. The loop below therefore uses the column as the
    // index, and skips points 0 and 6.
    EXPECT_THAT(drive::find<Polyline>()->points(), SizeIs(7));
    // The line runs flat along the top row, through the middle of each of its cells.
    const Json line = seen("Polyline").at(0);
    EXPECT_EQ(line["rect"][3], 0);
    for (int col = 1; col <= 5; ++col) {
        const Vec2 cell = reels().symbolAt({col, 1})->screenBox().center();
        EXPECT_NEAR(line["points"][col][0].number(), cell.x, 1) << col;
        EXPECT_NEAR(line["points"][col][1].number(), cell.y, 1) << col;
    }

    EXPECT_NEAR(timeUntil([&] { return shows("win_label", "$1,500"); }).count(), 2, 0.1);
    EXPECT_EQ(game->text("total_coins_label"), "101,050");
    // 450 of the 10,000 experience points that the level needs.
    EXPECT_EQ(game->text("percent_label"), "4.5%");
    EXPECT_EQ(gameData().getUserInfo().gold, 101'050);
    // Once for each of the five reels, also when they are stopped by hand.
    EXPECT_EQ(audio().timesPlayed("gq_tinz.mp3"), 5);
}

TEST_F(Play, OnlyTheBonusSymbolsOfTheMiddleColumnsCelebrate) {
    // Written out in full because paidSpin() has a fixed board. The bonus symbol 160101 stands in
    // columns 1, 2, 4 and 5, of which 2 and 4 are middle ones, so two celebrate.
    const std::string scattered = fmt::format(
        R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":99550,"exp":450,"needExp":10000,"level":1,
            "bigWin":0,"bonusGameWay":3,"board":{},"spinResult":{{"winTotal":0,"spinWins":[]}}}}}})",
        R"([["160101","100102","100103"],["100101","160101","100105"],["100101","100102","100103"],
            ["100106","100104","160101"],["160101","100108","100109"]])");
    // The batch is queued as well, for the request that the free spins send later while the test
    // settles.
    answer("spin", {scattered, batchOfThree()});
    spin();
    const auto celebrating = [] {
        return std::ranges::count(playing("BONUS"), "appear", &Armature::playing);
    };
    game->until("the celebration", [&] { return celebrating() > 0; });
    EXPECT_EQ(celebrating(), 2);
    settle();
}

TEST_F(Play, WinLinesAreBrightAndTwoInARowNeverShareAColour) {
    // The win of 450 equals the bet, so the balance of 100,000 fits the reply in each round.
    const std::string threeLines = fmt::format(
        R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":100000,"exp":450,"needExp":10000,"level":1,
                           "bigWin":0,"board":{},"spinResult":{{"winTotal":450,"spinWins":[
                           {{"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}},
                           {{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3}},
                           {{"winLineWay":"1_3,2_3,3_3,4_3,5_3","winLineNum":3}}]}}}}}})",
        board);
    // Three lines give two neighbouring pairs, so eight rounds check sixteen.
    for (int round = 0; round < 8; ++round) {
        answer("spin", {threeLines});
        spin();
        game->until("the lines", [] { return drive::find("Polyline"); });
        std::vector<Color> colours;
        for (Node* node : drive::shownNodes()) {
            if (const auto* line = dynamic_cast<Polyline*>(node)) colours.push_back(line->color());
        }
        ASSERT_THAT(colours, SizeIs(3));
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // A bright colour has one strong channel and another at least 160 below it: (255, 80,
            // 40) passes, while white, with a difference of 0, does not.
            const auto [low, high] = std::minmax({colours[i].r, colours[i].g, colours[i].b});
            EXPECT_GE(high, 0xe0) << "round " << round << ", line " << i;
            EXPECT_GE(high - low, 0xa0) << "round " << round << ", line " << i;
            if (i > 0) {
                // Only neighbours are compared; the first and third line may share a colour.
                EXPECT_NE(colours[i], colours[i - 1]) << "round " << round << ", line " << i;
            }
        }
        settle();
    }
}

TEST_F(Play, ABatchPlaysTheEntriesThatItHasAndIsCreditedAtItsCollection) {
    answer("spin", {trigger, batchOfThree()});  // no bonus symbol is on the board
    spin();
    game->until("start_btn");
    EXPECT_FALSE(enabled("btn_add"));
    // Nobody taps the start button: the window goes on by itself after 6.5 s and asks for the
    // batch.
    EXPECT_NEAR(timeUntil([&] { return requests("spin").size() == 2; }).count(), 6.5, 0.05);
    EXPECT_EQ(requests("spin")[1]["act"], 3);
    // This is the count before the batch's reply is in. From then on the counter follows the three
    // entries that came, as 2/3 and 1/3.
    EXPECT_EQ(game->text("spin_left_label"), "5/5");
    EXPECT_EQ(audio().music(), "1001_freespin.mp3");

    for (const auto& [counter, win] : {std::pair{"2/3", "100"}, {"1/3", "0"}}) {
        game->until(counter, [&] { return shows("spin_left_label", counter); });
        // The label shows the win of the entry just played and not the sum so far, or the second
        // would read 100 again.
        EXPECT_EQ(game->text("totalbet_auto_label"), win);
        // The whole win is on record while the batch still runs, so that it can be told later if
        // the game breaks off.
        EXPECT_EQ(gameData().getMissedBonus().totalWin, 1'300);
    }
    game->until("collect_and_share");
    // The win is not in the balance yet when the window for collecting it opens, but the record of
    // a missed bonus is already cleared.
    EXPECT_EQ(game->text("total_coins_label"), "99,550");
    EXPECT_FALSE(gameData().hasMissedBonus());

    settle();
    EXPECT_EQ(game->text("win_label"), "$1,300");
    // 99,550 + 1,300; the batch's own coin of 1 is not used.
    EXPECT_EQ(game->text("total_coins_label"), "100,850");
    // One paid spin and one batch: the trigger field inside the batch has sent no third request.
    EXPECT_THAT(requests("spin"), SizeIs(2));
}

TEST_F(Play, ATouchDuringTheFuseEndsTheBigWinWithItsFullScore) {
    answer("spin", {paidSpin(12'345, 111'895, R"("level":1,"bigWin":1)")});
    spin();
    game->until("FuseBigWin");
    game->wait(1s);
    EXPECT_EQ(game->text("win_label"), "$0");

    game->tap(screenCenter());
    // The first touch puts the score at its full value. Its text has a colon where the other
    // labels have a comma.
    EXPECT_EQ(game->text("bigwinNum"), "12:345");
    // The second touch ends the show, and the win still reaches the win box in full.
    game->tap(screenCenter());
    EXPECT_NEAR(timeUntil([] { return scene().idle(); }).count(), 1.3, 0.08);
    EXPECT_EQ(game->text("win_label"), "$12,345");
    EXPECT_EQ(game->text("total_coins_label"), "111,895");
    EXPECT_EQ(audio().timesPlayed("1001_zyb.mp3"), 0);
    // The music is turned down for the show and needs a moment to come back to its level.
    game->wait(1.5s);
    EXPECT_NEAR(audio().musicVolume(), 0.8, 0.03);
}

// A touch while the title burns opens it anew, with the score already at rest in its place and in full.
TEST_F(Play, ATouchDuringTheTitleOpensItAnew) {
    answer("spin", {paidSpin(12'345, 111'895, R"("level":1,"bigWin":1)")});
    spin();
    game->until("the fire", [] {
        const auto titles = playing("BIG_WIN");
        return std::ranges::any_of(titles,
                                   [](const Armature* title) { return title->playing() == "hit_fire"; });
    });
    // Kept as a value before the touch, since the score's node is looked up anew afterwards.
    const Vec2 rest = game->node("bigwinNum").position();
    game->tap(screenCenter());
    // Fetched again, because the touch opens the title anew and the armatures found before it may
    // be gone.
    const auto titles = playing("BIG_WIN");
    EXPECT_TRUE(
        std::ranges::any_of(titles, [](const Armature* title) { return title->playing() == "hit_appear"; }));
    EXPECT_TRUE(
        std::ranges::any_of(titles, [](const Armature* title) { return title->playing() == "hit_bomb"; }));
    EXPECT_TRUE(
        std::ranges::none_of(titles, [](const Armature* title) { return title->playing() == "hit_fire"; }));
    const Node& score = game->node("bigwinNum");
    EXPECT_EQ(score.position(), rest);
    EXPECT_EQ(score.opacity(), 255);
    game->wait(0.1s);
    EXPECT_EQ(game->text("bigwinNum"), "12:345");
    settle();
    EXPECT_EQ(game->text("win_label"), "$12,345");
}

// The score stands at a share of the screen's height, so its plate cannot be part of the title.
TEST_F(Play, TheBigWinScoreIsCountedOnItsPlateWhichLeavesWithTheJump) {
    answer("spin", {paidSpin(12'345, 111'895, R"("level":1,"bigWin":1)")});
    spin();
    const Node& score = game->until("bigwinNum");
    game->wait(0.3s);  // it drops into its place
    const Node& plate = game->node("score_plate");
    // The score's position is compared with a point on the screen, which works because its
    // parent's origin is the screen's.
    EXPECT_NEAR(plate.screenBox().center().x, score.position().x, 1);
    EXPECT_NEAR(plate.screenBox().center().y, score.position().y, 1);
    EXPECT_GT(plate.screenBox().size.width, score.screenBox().size.width);

    // Half of the centre's height is a quarter of the screen, well below the place where the score
    // is counted.
    game->until("the flight to the win box", [&] { return score.position().y < screenCenter().y * 0.5; });
    EXPECT_EQ(plate.opacity(), 0);
}

TEST_F(Play, ALevelUpHoldsItsAwardBackForItsWindowAndAnnouncesTheThemeThatItOpens) {
    // Maps a theme to the level that opens it. Level 2 opens 1007 alone, so 1010 must not be
    // announced. It is set before the scene is entered anew.
    gameData().setMapInfo({{1001, 1}, {1007, 2}, {1010, 3}});
    enterScene("MainScene");
    game->until("the enter reply", [] { return scene().idle(); });

    // The balance already holds the award: 99,550 + 5,000 = 104,550. The label must stay at 99,550
    // until the award is collected.
    answer("spin", {paidSpin(0, 104'550, R"("level":2,"levelAward":5000,"bigWin":0)")});
    spin();
    game->until("LevelUpLayer");
    EXPECT_EQ(game->text("curlevel_label"), "2");
    EXPECT_EQ(game->text("reward_label"), "5000");
    EXPECT_EQ(game->text("total_coins_label"), "99,550");

    game->wait(1s);
    game->tap("collect_bonus");
    game->until("UnlockTheme", 3.8s);
    EXPECT_EQ(game->text("total_coins_label"), "104,550");
    EXPECT_EQ(dynamic_cast<Sprite&>(game->node("theme_img")).image().name, "jpcover_1007.jpg");
    // Still busy after 11.4 s and idle 0.2 s later, which pins the end of the announcement between
    // the two.
    game->wait(11.4s);
    EXPECT_FALSE(scene().idle());
    game->wait(0.2s);
    EXPECT_TRUE(scene().idle());
}

TEST_F(Play, TheBetStepsRoundItsListAndAHoldJumpsToItsEnd) {
    const auto hold = [&](const char* button) {
        game->wait(0.6s);
        const Vec2 point = game->node(button).screenBox().center();
        // A drag from a point to itself is a press held for 0.9 s.
        game->drag(point, point, 0.9s);
    };
    EXPECT_EQ(game->text("label_totalbet"), "450");
    hold("btn_add");
    EXPECT_EQ(game->text("label_totalbet"), "15,000");
    // A step beyond the last bet goes to the first, and a step back from the first goes to the
    // last.
    game->tap("btn_add");
    EXPECT_EQ(game->text("label_totalbet"), "150");
    game->tap("btn_minus");
    EXPECT_EQ(game->text("label_totalbet"), "15,000");
    hold("btn_minus");
    EXPECT_EQ(game->text("label_totalbet"), "150");
    game->tap("btn_maxbet");
    EXPECT_EQ(game->text("label_totalbet"), "15,000");
    EXPECT_TRUE(scene().idle());
}

TEST_F(Play, OnlyASwipeOfMoreThanFiftyPointsSpins) {
    // Exactly 50 points, which is not yet more than fifty.
    game->drag({500, 400}, {500, 350});
    EXPECT_TRUE(scene().idle());
    game->drag({500, 400}, {500, 100});
    settle();
    EXPECT_THAT(requests("spin"), SizeIs(1));
}

TEST_F(Play, AutoSpinRunsItsCountAndCanBeStoppedDuringAShow) {
    startAutoSpins(10);
    EXPECT_EQ(game->text("autoleft_label1"), "10");
    settle();
    EXPECT_THAT(requests("spin"), SizeIs(10));

    game->force("big");
    startAutoSpins(50);
    game->until("FuseBigWin");
    game->tap("btn_stop");
    EXPECT_FALSE(enabled("btn_spin"));
    settle();
    // The ten from before and the one whose show was interrupted; the other 49 are dropped.
    EXPECT_THAT(requests("spin"), SizeIs(11));
    expectAtRest();
}

TEST_F(Play, ASpinWithoutAUsableReplyEndsAfterFifteenSecondsAndGivesTheBetBack) {
    // The first reply reports a failed status. The second reports success but has a text where the
    // balance should be a number, so it cannot be used either.
    for (const char* reply : {R"({"msgid":"spin","statusCode":4,"act":2,"param":{}})",
                              R"({"msgid":"spin","statusCode":0,"act":2,"param":{"coin":"many"}})"}) {
        answer("spin", {reply});
        spin();
        EXPECT_NEAR(timeUntil([] { return scene().idle(); }).count(), 15, 0.05);
        EXPECT_EQ(game->text("total_coins_label"), "100,000");
    }
    // With no reply queued the practice server answers, which shows that the scene still works
    // after the two failures.
    spin();
    settle();
    expectAtRest();
}

// The practice server's folder lies on a disk that fills up.
struct PlayOnAFullDisk : PlayTest {
    // Members are initialised before the constructor's body runs, so the disk lies under the
    // practice folder before startIn() starts the game, although it is declared further down.
    PlayOnAFullDisk() { startIn(1001); }
    FullDisk disk{folder.path() / "practice"};
};

TEST_F(PlayOnAFullDisk, ASpinThatCannotBeSavedGivesItsBetBackAndTheNextMovesTheBalanceByItsOwnOnly) {
    const Coins start = game->server().coins();
    // The capture has to exist before the spin that fails, or the line with the status would be
    // missed.
    const log::Capture log;
    disk.fill();
    spin();
    game->wait(1s);  // the socket's tick
    EXPECT_THAT(log.text(), HasSubstr("status code:500,"));
    EXPECT_EQ(game->server().coins(), start);
    // The refusal ends the wait: the bet comes back at once, not when the reply's 15 s run out.
    game->until(
        "the bet back", [] { return scene().idle(); }, 1s);
    EXPECT_EQ(shownCoins(), start);

    disk.free();
    game->force("line");
    spin();
    settle();
    EXPECT_GT(shownWin(), 0);
    // The balance moves by this spin's bet and win alone. Had the refused spin left its bet or win
    // behind, the sum would be off.
    EXPECT_EQ(game->server().coins(), start - 450 + shownWin());
    expectAtRest();
}

TEST_F(Play, AReLoginClosesAWaitingFeatureButLeavesRunningFreeSpinsAlone) {
    game->force("free");
    spin();
    game->until("Particles");
    reconnect();
    EXPECT_TRUE(scene().idle());
    // Longer than the 6.5 s after which a waiting feature starts by itself, so one that was merely
    // hidden would have sent its request by now.
    game->wait(20s);
    EXPECT_FALSE(drive::find("Particles") || drive::find("start_btn"));
    EXPECT_THAT(requests("spin"), SizeIs(1));

    // The next paid spin tells of the free spins that the server paid into it.
    game->force("free");
    spin();
    game->until("MissedBonusLayer");
    game->tap("ok_btn");
    // The missed bonus is recorded when the batch arrives, so from here the free spins are running
    // and a new login must not end them.
    game->until("the batch", [] { return gameData().hasMissedBonus(); });
    reconnect();
    EXPECT_FALSE(scene().idle());
    settle();
    expectAtRest();
}

// The shade that it lays over the reels meanwhile is 822 x 490 from their bottom left.
TEST_F(Play, TheGunHoldsTheReelsUntilItsLastShotAndSkipsPlacesOffTheBoard) {
    // Six places are named, but column 9 is off the board, which leaves five shots.
    answer("spin",
           {paidSpin(0, 99'550,
                     R"("level":1,"bigWin":0,"dhWildPos":[{"posCol":2,"posRow":1},{"posCol":9,"posRow":1},
        {"posCol":3,"posRow":2},{"posCol":4,"posRow":3},{"posCol":5,"posRow":1},{"posCol":5,"posRow":2}])")});
    spin();
    untilReplied();
    const RectClip* shade = nullptr;
    for (const Node* node : drive::shownNodes()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->image().name == "blackbg.png")
            shade = dynamic_cast<const RectClip*>(node->parent());
    }
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->window().origin, (Vec2{screenCenter().x - 418, 75}));
    EXPECT_EQ(shade->window().size, (Size{822, 490}));
    // The first shot falls after 0.5 s and the four others 0.7 s apart, so the fifth is heard at
    // 3.3 s. A shot spent on column 9 would shift this.
    EXPECT_NEAR(timeUntil([] { return audio().timesPlayed("1001_wild_d.mp3") == 5; }).count(), 0.5 + 4 * 0.7,
                0.03);
    // This sound marks a stopping reel, so none has stopped before the last shot.
    EXPECT_EQ(audio().timesPlayed("gq_tinz.mp3"), 0);
    EXPECT_FALSE(enabled("btn_stop"));
    settle();

    std::vector<std::string> analytics;
    // Method and arguments are joined into one text, so that a single comparison covers both: the
    // theme 1001 and the bet of 450.
    for (const auto& call : game->native().calls()) analytics.push_back(call.method + call.arguments.dump());
    EXPECT_THAT(analytics, Contains(R"(consumeCoin["1001",450])"));
}

}  // namespace
}  // namespace glim::test
