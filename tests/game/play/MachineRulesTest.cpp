// What holds for every machine when shows, features and rewards meet in one round.
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::SizeIs;

struct MachineRules : PlayTest {
    void play(const char* scenario) {
        game->force(scenario);
        spin();
    }
    bool enabled(const char* button) const { return scene().hud().button(button).enabled(); }
    static void bindFacebook() { gameData().updateFacekBookId("100000000000001", "Sam", ""); }

    // As a player would, until that node shows.
    void playUntil(const char* name) {
        for (int i = 0; i < 400 && !drive::find(name); ++i) {
            game->wait(0.5s);
            if (!drive::find(name)) drive::tapWhatIsAsked(*game);
        }
        ASSERT_TRUE(drive::find(name)) << name;
    }
};

TEST_F(MachineRules, AWonFeatureKeepsItsBetAndBarsPaidSpinsButLeavesTheOtherButtons) {
    startIn(1001);
    play("free");
    EXPECT_FALSE(enabled("btn_lobby"));
    game->until("Particles");
    for (const char* button : {"btn_add", "btn_minus", "btn_maxbet", "btn_spin"})
        EXPECT_FALSE(enabled(button));
    for (const char* button : {"btn_i", "btn_option", "btn_lobby"}) EXPECT_TRUE(enabled(button));
    game->drag({500, 400}, {500, 100});
    game->wait(0.5s);
    EXPECT_THAT(requests("spin"), SizeIs(1));

    game->until("the batch", [] { return gameData().hasMissedBonus(); });
    EXPECT_FALSE(enabled("btn_lobby"));
    settle();
    expectAtRest();
}

TEST_F(MachineRules, TheManorLocksEveryButtonForItsShows) {
    startIn(1007);
    for (const char* scenario : {"big", "bonus", "free"}) {
        play(scenario);
        untilReelsRest();
        game->wait(1s);
        EXPECT_FALSE(enabled("btn_lobby")) << scenario;
        settle();
        expectAtRest();
    }
}

TEST_F(MachineRules, LeavingDuringABigWinTakesItsSilenceAlong) {
    startIn(1001);
    play("big");
    game->until("FuseBigWin");
    game->wait(1s);
    game->tap("btn_lobby");
    game->until("theme_1003");
    game->wait(3s);
    musicPlay().playSound("gq_spin.mp3", 1s);
    EXPECT_NEAR(audio().musicVolume(), musicPlay().BG_MUSIC_LOW_VOLUME, 0.03);
}

TEST_F(MachineRules, FreeSpinsFollowTheBonusGameOfTheSameSpin) {
    startIn(1003);
    play("bonus-and-free");
    playUntil("ScriptedPick");
    EXPECT_THAT(requests("spin"), SizeIs(1));
    settle();
    EXPECT_THAT(requests("spin"), SizeIs(2));
    expectAtRest();
}

TEST_F(MachineRules, ALevelThatABatchBringsIsCelebratedOnce) {
    startIn(1001);
    play("free-level-up");
    settle();
    EXPECT_EQ(audio().timesPlayed("ty_levelup.mp3"), 1);
}

TEST_F(MachineRules, AutoSpinCanBeStoppedOnceTheLastFreeSpinIsShown) {
    startIn(1001);
    game->force("free-big");
    startAutoSpins(10);
    game->until("FuseBigWin", 120s);
    game->wait(1s);
    EXPECT_EQ(game->text("autoleft_label1"), "9");
    game->tap("btn_stop");
    settle();
    EXPECT_THAT(requests("spin"), SizeIs(2));
    expectAtRest();
}

TEST_F(MachineRules, ATouchBeforeABatchsFuseIsLitLeavesTheShowToRunInFull) {
    startIn(1001);
    play("free-big");
    game->until("FuseBigWin", 120s);
    ASSERT_EQ(audio().timesPlayed("1001_yx.mp3"), 0);
    game->tap(screenCenter());
    game->wait(2s);
    game->tap(screenCenter());
    settle();
    EXPECT_EQ(audio().timesPlayed("1001_zyb.mp3"), 1);
}

TEST_F(MachineRules, ABonusRequestWithoutAReplyEndsInAReset) {
    startIn(1003);
    answer("bonusGame", {R"({"msgid":"bonusGame","statusCode":4,"act":3,"param":{}})"});
    play("bonus");
    settle();
    EXPECT_TRUE(enabled("btn_spin"));
    EXPECT_EQ(audio().music(), "1003_spin.mp3");
    spin();
    settle();
    expectAtRest();
}

TEST_F(MachineRules, TheShareWindowAfterABonusShowsTheBonusTotal) {
    startIn(1003);
    bindFacebook();
    play("bonus-big");
    playUntil("BigwinShare");
    EXPECT_EQ(game->text("bgw_label"), NumFormatTool::getResultNum(gameData().getMissedBonus().totalWin));
}

// The reward's total already holds the prize or the award that is still to be collected.
TEST_F(MachineRules, ARewardInTheMiddleOfARoundIsNeitherLostNorCountedTwice) {
    for (const auto& [theme, scenario] :
         {std::pair{1001, "free-big"}, {1001, "big-level-up"}, {1003, "bonus-big"}}) {
        SCOPED_TRACE(scenario);
        TempDir fresh;
        options.dataDir = fresh.path();
        startIn(theme);
        bindFacebook();
        play(scenario);
        playUntil("BigwinShare");
        game->server().setCoins(game->server().coins() + 777);
        answer(
            "ShareFBSucceed",
            {fmt::format(
                R"({{"msgid":"ShareFBSucceed","statusCode":0,"act":4,"param":{{"shareNum":2,"coin":{}}}}})",
                game->server().coins())});
        game->wait(1s);
        game->tap("share_btn");
        settle();
        expectAtRest();
        game.reset();
    }
}

// A paid spin that wins free spins by `trigger`, then their batch of three, all on one board.
std::vector<std::string> freeRound(int act, std::string_view board, std::string_view trigger) {
    const std::string losing = R"({"winTotal":0,"spinWins":[]})";
    return {
        fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":99550,"exp":450,
                "needExp":10000,"level":1,"bigWin":0,{},"board":{},"spinResult":{{"winTotal":0,"spinWins":[]}}}}}})",
                    trigger, board),
        fmt::format(R"({{"msgid":"spin","statusCode":0,"act":{0},"param":{{"coin":1,"exp":450,"needExp":10000,
                "level":1,"bigWin":0,"totalWinBet":0,"boards":[{1},{1},{1}],"spinResults":[{2},{2},{2}]}}}})",
                    act, board, losing)};
}

struct Anticipation {
    int theme;
    int act;
    const char* board;  // its symbol lies in the first two of the columns watched
    const char* trigger;
    int runs;  // of three free spins

    friend void PrintTo(const Anticipation& test, std::ostream* out) { *out << test.theme; }
};

struct FreeSpinAnticipation : PlayTest, testing::WithParamInterface<Anticipation> {};

TEST_P(FreeSpinAnticipation, FollowsTheTheme) {
    const Anticipation& test = GetParam();
    startIn(test.theme);
    const std::vector<std::string> round = freeRound(test.act, test.board, test.trigger);
    answer("spin", {round[0]});
    spin();
    untilReelsRest();
    answer("spin", {round[1]});
    Owner listener;
    int runs = 0;
    reels().bonusThree.listen(listener, [&runs](int) { ++runs; });
    settle();
    EXPECT_EQ(runs, test.runs);
    EXPECT_THAT(requests("spin"), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(
    Themes, FreeSpinAnticipation,
    testing::Values(
        Anticipation{
            1001, 3,
            R"([["100101","100102","100103"],["160101","100104","100105"],["100101","160101","100103"],
                         ["100106","100104","100105"],["100107","100108","100109"]])",
            R"("bonusGameWay":1)", 2},
        Anticipation{1002, 3,
                     R"([["100201","100202","100203","100204"],["160201_2","160201_1","100205","100206"],
                         ["100201","160201_2","160201_1","100207"],["100201","100202","100203","100204"],
                         ["100205","100206","100207","100208"]])",
                     R"("bonusGameWay":1)", 2},
        Anticipation{1003, 4,
                     R"([["100301","100302","100303","100304"],["160301_2","160301_1","100305","100306"],
                         ["100301","160301_2","160301_1","100307"],["100301","100302","100303","100304"],
                         ["100305","100306","100307","100308"]])",
                     R"("scatterNum":3)", 3},
        Anticipation{1016, 3,
                     R"([["161601_2","161601_1","101601","101602"],["101601","101602","101603","101604"],
                         ["101601","161601_2","161601_1","101603"],["101601","101602","101603","101604"],
                         ["101605","101606","101607","101608"]])",
                     R"("bonusGameWay":1)", 2}),
    [](const testing::TestParamInfo<Anticipation>& info) { return std::to_string(info.param.theme); });

// A list of cells that a reply names for an event shown cell by cell.
struct CellList {
    int theme;
    const char* field;
    bool inResult = false;  // of its `spinResult`

    friend void PrintTo(const CellList& test, std::ostream* out) { *out << test.theme; }
};

struct RepeatedCells : PlayTest, testing::WithParamInterface<CellList> {};

// A hostile reply names one cell ten thousand times: the event takes it once, and play is soon free again.
TEST_P(RepeatedCells, FreePlaySoon) {
    const CellList& test = GetParam();
    startIn(test.theme);
    game->server().filterReplies([test](const std::string& id, const std::string& frame) {
        Json reply = Json::parse(frame).value();
        Json param = reply["param"];
        if (id != "spin" || !param.has("board")) return std::vector{frame};
        Json repeats = Json::array();
        for (int i = 0; i < 10'000; ++i) repeats.push(Json::object({{"posCol", 2}, {"posRow", 2}}));
        // With what calls the events that read such lists: a refill or a whirl, and stars.
        Json result = param["spinResult"];
        result.set("isRestEle", 1);
        param.set("addExp", 100);
        (test.inResult ? result : param).set(test.field, repeats);
        param.set("spinResult", result);
        return std::vector{reply.set("param", param).dump()};
    });
    spin();
    game->until(
        "the end of the round", [] { return !scene().spinStated(); }, 20s);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Themes, RepeatedCells,
                         testing::Values(CellList{1004, "dhWildPos"}, CellList{1006, "dhWildPos"},
                                         CellList{1009, "dhWildPos"}, CellList{1012, "dhWildPos", true},
                                         CellList{1015, "dhWildPos"}, CellList{1018, "dhWildPos"},
                                         CellList{1021, "expDhWildPos"}),
                         [](const testing::TestParamInfo<CellList>& info) {
                             return std::to_string(info.param.theme);
                         });

}  // namespace
}  // namespace glim::test
