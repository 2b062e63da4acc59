// What holds for every machine when shows, features and rewards meet in one round.
#include "app/machine/FeaturePopup.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::SizeIs;

// The player's side of these tests: play forces one scenario and spins, and playUntil answers
// whatever the game asks on the way to a given node.
struct MachineRules : PlayTest {
    void play(const char* scenario) {
        game->force(scenario);
        spin();
    }
    bool enabled(const char* button) const { return scene().hud().button(button).enabled(); }
    // The tests that wait for the share window after a big win call this first, once the game is
    // running.
    static void bindFacebook() { gameData().updateFacekBookId("100000000000001", "Sam", ""); }

    // As a player would, until that node shows.
    void playUntil(const char* name) {
        // Gives up after 400 steps of half a second, or 200 seconds of play.
        for (int i = 0; i < 400 && !drive::find(name); ++i) {
            game->wait(0.5s);
            // The node is looked for again after the wait, so that a window which has just opened
            // is not tapped away before the test sees it.
            if (!drive::find(name)) drive::tapWhatIsAsked(*game);
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(drive::find(name)) << name;
    }
};

// Follows the lobby button through a round with free spins: locked after the win, free while the
// game waits, and locked again once the batch of free spins has arrived. The bet stays locked in
// between, because the feature is played at the bet that won it.
TEST_F(MachineRules, AWonFeatureKeepsItsBetAndBarsPaidSpinsButLeavesTheOtherButtons) {
    startIn(1001);
    play("free");
    EXPECT_FALSE(enabled("btn_lobby"));
    game->until("Particles");
    for (const char* button : {"btn_add", "btn_minus", "btn_maxbet", "btn_spin"})
        EXPECT_FALSE(enabled(button));
    for (const char* button : {"btn_i", "btn_option", "btn_lobby"}) EXPECT_TRUE(enabled(button));
    // A swipe across the reels must not start a paid spin either, so the count of requests stays
    // at one.
    game->drag({500, 400}, {500, 100});
    game->wait(0.5s);
    EXPECT_THAT(requests("spin"), SizeIs(1));

    // The batch is known to have come as soon as there is a win still to be shown from it.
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
        // One second after the reels have stopped, the show is under way in all three scenarios.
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
    // The button opens only partway through the show, which is the moment this test needs: the
    // music is then still held silent.
    game->until(
        "the lobby's button, as the bomb goes off", [this] { return enabled("btn_lobby"); }, 15s);
    game->tap("btn_lobby");
    game->until("theme_1003");
    game->wait(3s);
    musicPlay().playSound("gq_spin.mp3", 1s);
    // A sound lowers the music to this level while it plays. Reaching it in the lobby shows that
    // the music is heard again and reacts as usual.
    EXPECT_NEAR(audio().musicVolume(), musicPlay().BG_MUSIC_LOW_VOLUME, 0.03);
}

TEST_F(MachineRules, FreeSpinsFollowTheBonusGameOfTheSameSpin) {
    startIn(1003);
    play("bonus-and-free");
    playUntil("ScriptedPick");
    // The free spins are fetched as a second spin request. While the picking game is open it has
    // not been sent, so the bonus comes first.
    EXPECT_THAT(requests("spin"), SizeIs(1));
    settle();
    EXPECT_THAT(requests("spin"), SizeIs(2));
    expectAtRest();
}

TEST_F(MachineRules, ALevelThatABatchBringsIsCelebratedOnce) {
    startIn(1001);
    play("free-level-up");
    settle();
    // The batch brings the new level along with several spins, but the sound of the celebration
    // may be heard just once.
    EXPECT_EQ(audio().timesPlayed("ty_levelup.mp3"), 1);
}

TEST_F(MachineRules, AutoSpinCanBeStoppedOnceTheLastFreeSpinIsShown) {
    startIn(1001);
    game->force("free-big");
    startAutoSpins(10);
    game->until("FuseBigWin", 120s);
    game->wait(1s);
    // The spin that won the feature has used up one of the ten.
    EXPECT_EQ(game->text("autoleft_label1"), "9");
    game->tap("btn_stop");
    settle();
    // One request for the paid spin and one for the batch; a third would be an auto spin made
    // after the stop.
    EXPECT_THAT(requests("spin"), SizeIs(2));
    expectAtRest();
}

TEST_F(MachineRules, ATouchBeforeABatchsFuseIsLitLeavesTheShowToRunInFull) {
    startIn(1001);
    play("free-big");
    game->until("FuseBigWin", 120s);
    // This sound has not been played yet, which proves that the first tap really comes before the
    // fuse.
    ASSERT_EQ(audio().timesPlayed("1001_yx.mp3"), 0);
    game->tap(screenCenter());
    game->wait(2s);
    game->tap(screenCenter());
    settle();
    // Had one of the two taps cut the show short, this sound would be missing.
    EXPECT_EQ(audio().timesPlayed("1001_zyb.mp3"), 1);
}

TEST_F(MachineRules, ABonusRequestWithoutAReplyEndsInAReset) {
    startIn(1003);
    // The reply carries an error status and an empty param, so the bonus game has nothing to play
    // with.
    answer("bonusGame", {R"({"msgid":"bonusGame","statusCode":4,"act":3,"param":{}})"});
    play("bonus");
    settle();
    EXPECT_TRUE(enabled("btn_spin"));
    // The music of the spins is back, so the reset has also ended what the bonus had started.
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
    // The expected text comes from the stored total of the bonus, formatted by the same tool as
    // the label.
    EXPECT_EQ(game->text("bgw_label"), NumFormatTool::getResultNum(gameData().getMissedBonus().totalWin));
}

// After the last free spin's big win, 1005's end pop-up opens beside the share window; 1018's waits for it.
TEST_F(MachineRules, TheFreeSpinsEndBesideTheShareWindowWhereTheThemeSays) {
    for (const auto& [theme, beside] : {std::pair{1005, true}, {1018, false}}) {
        SCOPED_TRACE(theme);
        // Each theme gets a data directory of its own, so nothing stored by the first game reaches
        // the second.
        TempDir fresh;
        options.dataDir = fresh.path();
        startIn(theme);
        bindFacebook();
        play("free-big");
        playUntil("BigwinShare");
        // Time enough for a pop-up that opens beside the window to appear; one that waits for it
        // must still be absent.
        game->wait(0.2s);
        EXPECT_EQ(drive::find("FeaturePopup") != nullptr, beside);
        settle();
        expectAtRest();
        // The game has to go before the end of this pass, while its data directory still exists.
        game.reset();
    }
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
        // The reward is booked on the server first, because the reply below quotes the balance as
        // it stands after it.
        game->server().setCoins(game->server().coins() + 777);
        answer(
            "ShareFBSucceed",
            {fmt::format(
                R"({{"msgid":"ShareFBSucceed","statusCode":0,"act":4,"param":{{"shareNum":2,"coin":{}}}}})",
                game->server().coins())});
        game->wait(1s);
        game->tap("share_btn");
        settle();
        // The balance in the reply already includes the open prize. Adding that prize again, or
        // letting an older balance replace the new one, would leave the game and the server apart.
        expectAtRest();
        game.reset();
    }
}

// A bonus game's end pop-up writes a bet multiplier of 1000 or more with a separator where the theme groups
// it like the amounts, and as plain digits where it does not. The practice server takes no bet as high, and
// the pop-up reads the bet as it opens, so the bet is raised once the game has its reply.
TEST_F(MachineRules, TheBonusEndWritesABigBetAsTheThemeDoes) {
    struct Row {
        int theme;
        const char* scenario;
        const char* betLabel;
        const char* shown;
    };
    // The same bet of 1500 is shown as 1:500 by the first six themes and as 1500 by the last four.
    // The scenario and the label's name differ as well, since each theme has its own pop-up.
    for (const auto& [theme, scenario, betLabel, shown] : {
             Row{1008, "bonus", "bet", "1:500"},
             {1009, "bonus", "betNum", "1:500"},
             {1015, "bonus", "timer_label", "1:500"},
             {1020, "bonus", "timerlabel", "1:500"},
             {1021, "bonus", "bet", "1:500"},
             {1024, "cards-5", "bet", "1:500"},
             {1004, "bonus", "bet", "1500"},
             {1012, "bonus", "timerlabel", "1500"},
             {1013, "bonus", "timer_label", "1500"},
             {1014, "bonus", "time_label", "1500"},
         }) {
        SCOPED_TRACE(theme);
        TempDir fresh;
        options.dataDir = fresh.path();
        startIn(theme);
        play(scenario);
        // A label of the same name may stand outside the pop-up, so its parents are followed
        // upwards until one of them is a FeaturePopup.
        const auto endPopup = [&] {
            for (const Node* node = drive::find(betLabel); node; node = node->parent())
                if (dynamic_cast<const FeaturePopup*>(node)) return true;
            return false;
        };
        bool raised = false;
        for (int i = 0; i < 400 && !endPopup(); ++i) {
            game->wait(0.5s);
            // The request is looked for after the wait, so by then the practice server has had
            // half a second to answer. Raising the bet only once keeps later steps from disturbing
            // the game.
            if (!raised && !requests("bonusGame").empty()) {
                scene().hud().bets.setBets(1, {1500}, 0);
                raised = true;
            }
            // The end pop-up must stay open, since a tap on it would close the window that is to
            // be read.
            if (!endPopup()) drive::tapWhatIsAsked(*game);
        }
        // Without the raised bet the label would show a small number, which looks the same in both
        // styles.
        ASSERT_TRUE(raised);
        ASSERT_TRUE(endPopup());
        EXPECT_EQ(game->text(betLabel), shown);
        game.reset();
    }
}

// A paid spin that wins free spins by `trigger`, then their batch of three, all on one board.
std::vector<std::string> freeRound(int act, std::string_view board, std::string_view trigger) {
    // No spin wins anything, so no win show comes between the free spins that are counted.
    const std::string losing = R"({"winTotal":0,"spinWins":[]})";
    // The trigger is pasted in as a bare JSON member, without a comma of its own, and the board as
    // a complete array of columns. The same board serves all four spins, so each could hold back
    // its reels for the same columns.
    return {
        fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":99550,"exp":450,
                "needExp":10000,"level":1,"bigWin":0,{},"board":{},"spinResult":{{"winTotal":0,"spinWins":[]}}}}}})",
                    trigger, board),
        fmt::format(R"({{"msgid":"spin","statusCode":0,"act":{0},"param":{{"coin":1,"exp":450,"needExp":10000,
                "level":1,"bigWin":0,"totalWinBet":0,"boards":[{1},{1},{1}],"spinResults":[{2},{2},{2}]}}}})",
                    act, board, losing)};
}

// One theme's rule for holding back the last reels in free spins, with the board and the trigger
// that bring it about.
struct Anticipation {
    int theme;
    // The act of the batch's reply; the paid spin always has 2.
    int act;
    const char* board;  // its symbol lies in the first two of the columns watched
    const char* trigger;
    int runs;  // of three free spins

    // Names the theme in a failure; without it the test library would print the raw bytes of the
    // struct.
    friend void PrintTo(const Anticipation& test, std::ostream* out) { *out << test.theme; }
};

struct FreeSpinAnticipation : PlayTest, testing::WithParamInterface<Anticipation> {};

// Counts how often the reels are held back during three free spins. The paid spin has to be over
// before the counter is attached, because the same board may hold the reels back there as well.
TEST_P(FreeSpinAnticipation, FollowsTheTheme) {
    const Anticipation& test = GetParam();
    startIn(test.theme);
    const std::vector<std::string> round = freeRound(test.act, test.board, test.trigger);
    answer("spin", {round[0]});
    spin();
    untilReelsRest();
    // The second answer is supplied only now, so that it serves the request for the batch.
    answer("spin", {round[1]});
    Owner listener;
    int runs = 0;
    reels().bonusThree.listen(listener, [&runs](int) { ++runs; });
    settle();
    EXPECT_EQ(runs, test.runs);
    EXPECT_THAT(requests("spin"), SizeIs(2));
}

// Of the three free spins, the first is shown from the batch's reply and the other two are
// replayed from it. A theme that holds the reels back in all of them has 3 runs, and one that does
// so only in the replayed spins has 2.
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
                     R"("bonusGameWay":1)", 2},
        // Their batch's reply keeps the run, as the spins replayed from it do.
        Anticipation{1012, 4,
                     R"([["101201","101202","101203","101204"],["191201","101205","101206","101207"],
                         ["101201","191201","101203","101204"],["101205","101206","101207","101208"],
                         ["101201","101202","101203","101204"]])",
                     R"("scatterNum":3)", 3},
        Anticipation{1020, 4,
                     R"([["192001","102001","102002","102003"],["102004","102005","102006","102007"],
                         ["102001","192001","102002","102003"],["102004","102005","102006","102007"],
                         ["102001","102002","102003","102004"],["102005","102006","102007","102008"]])",
                     R"("scatterNum":3)", 3},
        // Only the spins replayed from the batch keep it.
        Anticipation{1021, 4,
                     R"([["192101","102101","102102"],["102103","102104","102105"],
                         ["102101","192101","102102"],["102103","102104","102105"],
                         ["102101","102102","102103"]])",
                     R"("scatterNum":3)", 2}),
    [](const testing::TestParamInfo<Anticipation>& info) { return std::to_string(info.param.theme); });

// Where the glow stands on each run, as the column's centre and a lift: a spin whose bonus symbols near the
// bonus on column 4 and whose scatters near the scatter on column 5.
struct GlowPlaces {
    // The id is also the start of the glow's name, as in 1021_column_effect.
    int theme;
    const char* bothRuns;
    // Each pair holds a column, counted from 1, and the height of the glow above that column's
    // centre.
    std::pair<int, double> first, later;
    std::string glow = "column_effect";  // after the theme's id and "_"

    friend void PrintTo(const GlowPlaces& test, std::ostream* out) { *out << test.theme; }
};

struct AnticipationGlow : PlayTest, testing::WithParamInterface<GlowPlaces> {
    // Turns the position of the glow into a column and a lift. The result {0, 0} means that there
    // was not exactly one glow, or that it stood on no column; as columns begin at 1, it cannot be
    // mistaken for a real place.
    std::pair<int, double> glowPlace() {
        const auto glows = playing(fmt::format("{}_{}", GetParam().theme, GetParam().glow));
        if (glows.size() != 1) return {0, 0};
        const Vec2 at = glows.front()->position();
        // Half a unit of tolerance absorbs rounding but is far less than the distance between two
        // columns.
        for (int col = 1; col <= reels().grid().colnum; ++col)
            if (const Vec2 center = reels().grid().columnCenter(col); std::abs(center.x - at.x) < 0.5)
                return {col, at.y - center.y};
        return {0, 0};
    }
};

// The glow is read inside the event, at the moment when a run begins, because it has moved on or
// gone by the time the reels rest. Comparing the whole list also fails a theme that holds the
// reels back once or three times.
TEST_P(AnticipationGlow, StandsAsTheThemeHasIt) {
    const GlowPlaces& test = GetParam();
    startIn(test.theme);
    answer("spin", {SpinReply{.board = test.bothRuns, .fields = R"("bonusGameWay":1,)"}.text()});
    Owner listener;
    std::vector<std::pair<int, double>> places;
    reels().bonusThree.listen(listener, [&](int) { places.push_back(glowPlace()); });
    spin();
    untilReelsRest();
    EXPECT_THAT(places, testing::ElementsAre(test.first, test.later));
}

// On the boards with five columns, the ids beginning with 16 lie on columns 2 and 3, and those
// beginning with 19 on columns 1 and 3, which gives a glow on column 4 and then on 5. Theme 1010
// has six columns, with its symbols on 2 and 4 and on 1 and 3, so its glows follow on 5 and 6.
INSTANTIATE_TEST_SUITE_P(
    Themes, AnticipationGlow,
    testing::Values(
        GlowPlaces{1021,
                   R"([["192101","102101","102102"],["102103","162101","102104"],
                                   ["162101","102105","192101"],["102106","102107","102108"],
                                   ["102101","102102","102103"]])",
                   {4, 3},
                   {5, 0}},
        GlowPlaces{1019,
                   R"([["191901","101901","101902","101903"],["101904","161901","101905","101906"],
                                   ["161901","101907","191901","101908"],["101901","101902","101903","101904"],
                                   ["101905","101906","101907","101908"]])",
                   {4, 0},
                   {5, 0}},
        GlowPlaces{1003,
                   R"([["190301","100301","100302","100303"],["100304","160301_2","160301_1","100305"],
                                   ["190301","160301_2","160301_1","100306"],["100301","100302","100303","100304"],
                                   ["100305","100306","100307","100308"]])",
                   {4, 10},
                   {5, 10}},
        GlowPlaces{1007,
                   R"([["190701","100701","100702","100703"],["100704","160701","100705","100706"],
                                   ["160701","100707","190701","100708"],["100701","100702","100703","100704"],
                                   ["100705","100706","100707","100708"]])",
                   {4, 10},
                   {5, 0},
                   "160701_anim"},
        GlowPlaces{1010,
                   R"([["191001","101001","101002","101003"],["101004","161001_2","161001_1","101005"],
                                   ["191001","101006","101007","101008"],["101001","161001_2","161001_1","101002"],
                                   ["101003","101004","101005","101006"],["101007","101008","101001","101002"]])",
                   {5, 3},
                   {6, 3}}),
    [](const testing::TestParamInfo<GlowPlaces>& info) { return std::to_string(info.param.theme); });

// How a theme lets a winning symbol pulse, as the lengths of the three phases, and how high it
// draws the light frame around it.
struct Pulse {
    int theme;
    CellId symbol;                 // a plain one, on a line of three along the top row
    Seconds grow, shrink, settle;  // none where the symbol does not pulse
    const char* frame;
    // The vertical scale of the frame; its horizontal scale is 1 in all cases.
    double frameHeight;

    friend void PrintTo(const Pulse& test, std::ostream* out) { *out << test.theme; }
};

struct WinPulse : PlayTest, testing::WithParamInterface<Pulse> {
    // A win along the top row of a board of nothing but that symbol.
    std::string winningReply(CellId symbol) {
        // The size of the board is taken from the running machine, so the game has to be started
        // before this is called.
        const ReelGrid& grid = reels().grid();
        std::vector<std::string> column(grid.rownum, fmt::format(R"("{}")", symbol));
        std::vector<std::string> board(grid.colnum, fmt::format("[{}]", fmt::join(column, ",")));
        std::vector<std::string> way;
        // Cells are written as column and row, so five columns give 1_1,2_1,3_1,4_1,5_1; the
        // winLineNum of 3 limits the win to the first three.
        for (int col = 1; col <= grid.colnum; ++col) way.push_back(fmt::format("{}_1", col));
        return SpinReply{
            .board = fmt::format("[{}]", fmt::join(board, ",")),
            .result = fmt::format(R"({{"winTotal":100,"spinWins":[{{"winLineWay":"{}","winLineNum":3}}]}})",
                                  fmt::join(way, ","))}
            .text();
    }
};

// The symbol's scale, frame by frame from the moment that its line's effects show, until it has grown, shrunk
// below its size and settled back.
TEST_P(WinPulse, FollowsTheTheme) {
    // Finds the pulse by its extremes: the highest scale ends the growth, the lowest ends the
    // shrinking, and the return to 1 ends the settling. For theme 1001 they are expected at 0.5, 1
    // and 1.5 seconds.
    const Pulse& test = GetParam();
    startIn(test.theme);
    answer("spin", {winningReply(test.symbol)});
    spin();
    untilReelsRest();
    // Measuring starts with the light frame, which appears together with the effects of the line.
    game->until(
        "the light frame", [&] { return !playing(test.frame).empty(); }, 10s);
    for (const Armature* frame : playing(test.frame)) EXPECT_EQ(frame->scale(), (Vec2{1, test.frameHeight}));

    // The top left cell, which belongs to the winning line.
    const Node& symbol = *reels().symbolAt({1, 1});
    std::vector<double> scales{symbol.scale().y};
    // A scale of 1 is not enough, because the symbol starts there and passes it again between
    // growing and shrinking. Only after it has been below 1 does a return to 1 mean the end.
    const auto settled = [&] { return scales.back() == 1 && std::ranges::min(scales) < 1; };
    // Four seconds leave room for the slowest pulse in the table, which takes three.
    for (Seconds waited{}; waited < 4s && !settled(); waited += game->frameLength()) {
        game->frame();
        scales.push_back(symbol.scale().y);
    }
    // A symbol without a pulse never settles, so the loop has run its full four seconds and the
    // scale must not have risen at any time.
    if (test.grow == 0s) {
        EXPECT_EQ(std::ranges::max(scales), 1) << "no pulse";
        return;
    }
    ASSERT_TRUE(settled());
    // The index of a sample times the length of a frame is its time, since the first sample was
    // taken at zero.
    const auto at = [&](auto found) { return std::distance(scales.begin(), found) * game->frameLength(); };
    const Seconds peak = at(std::ranges::max_element(scales));
    const Seconds trough = at(std::ranges::min_element(scales));
    const Seconds end = at(scales.end() - 1);
    // Two and a half frames at 60 per second, about 0.04 seconds, for extremes that fall between
    // two samples.
    constexpr double frames = 2.5 / 60;
    EXPECT_NEAR(peak.count(), test.grow.count(), frames);
    EXPECT_NEAR((trough - peak).count(), test.shrink.count(), frames);
    EXPECT_NEAR((end - trough).count(), test.settle.count(), frames);
    // The last sample is exactly 1, so the one before it shows whether the symbol arrived
    // gradually or was set back with a jump.
    EXPECT_GT(scales.end()[-2], 0.999) << "it settles by itself, before the line's next turn puts it back";
}

// The entries with zero lengths are themes without a pulse, which still draw their frame 1.1 times
// as high.
INSTANTIATE_TEST_SUITE_P(
    Themes, WinPulse,
    testing::Values(Pulse{1001, 100101, 0.5s, 0.5s, 0.5s, "normal_effect", 1},
                    Pulse{1012, 101201, 1s, 1s, 1s, "1012_public_anim", 1},
                    Pulse{1023, 102301, 0.7s, 0.7s, 0.6s, "1023_single_effect", 1},
                    Pulse{1026, 102601, 0.7s, 0.7s, 0.6s, "1026_single_effect_anim", 1},
                    Pulse{1024, 102401, 0.7s, 0.7s, 0.7s, "1024_single_effect_anim", 1.1},
                    Pulse{1021, 102101, 0s, 0s, 0s, "1021_single_effect", 1.1},
                    Pulse{1025, 102501, 0s, 0s, 0s, "1025_public_anim", 1.1}),
    [](const testing::TestParamInfo<Pulse>& info) { return std::to_string(info.param.theme); });

// A list of cells that a reply names for an event shown cell by cell.
struct CellList {
    // The field is looked for in the reply's param, or in the spin's result inside it where
    // inResult is set.
    int theme;
    const char* field;
    bool inResult = false;  // of its `spinResult`
    // How long the round may last: a show that plays a cell as often as it is named plays it as often as
    // the board has cells.
    Seconds holds = 20s;

    friend void PrintTo(const CellList& test, std::ostream* out) { *out << test.theme; }
};

struct RepeatedCells : PlayTest, testing::WithParamInterface<CellList> {};

// A hostile reply names one cell ten thousand times: the event takes it once, or at most once for each cell
// of the board, and play is soon free again.
TEST_P(RepeatedCells, FreePlaySoon) {
    const CellList& test = GetParam();
    startIn(test.theme);
    // Rewrites the server's genuine reply instead of inventing one, so the board and the amounts
    // still fit the theme.
    game->server().filterReplies([test](const std::string& id, const std::string& frame) {
        Json reply = Json::parse(frame).value();
        Json param = reply["param"];
        // Other messages, and spin replies without a single board, pass unchanged.
        if (id != "spin" || !param.has("board")) return std::vector{frame};
        Json repeats = Json::array();
        // All entries name column 2, row 2, a cell that exists on the boards of these themes.
        for (int i = 0; i < 10'000; ++i) repeats.push(Json::object({{"posCol", 2}, {"posRow", 2}}));
        // With what calls the events that read such lists: a refill or a whirl, and stars.
        Json result = param["spinResult"];
        result.set("isRestEle", 1);
        param.set("addExp", 100);
        (test.inResult ? result : param).set(test.field, repeats);
        // The result was taken out to be changed, so it has to be put back before the reply is
        // written.
        param.set("spinResult", result);
        return std::vector{reply.set("param", param).dump()};
    });
    spin();
    // Playing ten thousand entries one after another would go far beyond this limit.
    game->until(
        "the end of the round", [] { return !scene().spinStated(); }, test.holds);
    expectAtRest();
}

// Themes 1009 and 1015 are given more time than the default of 20 seconds, and 1012 reads its list
// from the spin's result.
INSTANTIATE_TEST_SUITE_P(Themes, RepeatedCells,
                         testing::Values(CellList{1004, "dhWildPos"}, CellList{1006, "dhWildPos"},
                                         CellList{1009, "dhWildPos", false, 60s},
                                         CellList{1012, "dhWildPos", true},
                                         CellList{1015, "dhWildPos", false, 30s}, CellList{1018, "dhWildPos"},
                                         CellList{1021, "expDhWildPos"}),
                         [](const testing::TestParamInfo<CellList>& info) {
                             return std::to_string(info.param.theme);
                         });

// A winning paid spin and whether its reels are held back at all; unlike Anticipation, it does not
// ask how often.
struct PaidTriggerCase {
    int theme;
    const char* board;  // its symbol lies in the first two of the columns watched
    const char* trigger;
    bool holds;

    friend void PrintTo(const PaidTriggerCase& test, std::ostream* out) {
        *out << test.theme << " " << test.trigger;
    }
};

struct PaidTrigger : PlayTest, testing::WithParamInterface<PaidTriggerCase> {};

// A paid spin that wins free spins holds its reels back where its theme says so: 1017 only where the way
// wins them, not a `scatterNum` alone; 1026 never; 1020 always.
TEST_P(PaidTrigger, HoldsTheReelsAsTheThemeSays) {
    const PaidTriggerCase& test = GetParam();
    startIn(test.theme);
    // Only the paid spin's reply is used, so the act passed here, which belongs to the batch, has
    // no effect.
    answer("spin", {freeRound(4, test.board, test.trigger)[0]});
    Owner listener;
    int runs = 0;
    // The listener has to be in place before the spin, since here the paid spin itself is
    // observed.
    reels().bonusThree.listen(listener, [&runs](int) { ++runs; });
    spin();
    untilReelsRest();
    EXPECT_EQ(runs > 0, test.holds);
}

// Both cases of theme 1017 share this board, with its symbol on columns 1 and 2, so that nothing
// but the trigger can make the difference between them.
constexpr const char* board1017 =
    R"([["161701","101702","101703","101704"],["101701","161701","101705","101706"],
        ["101701","101702","101707","101708"],["101703","101704","101705","101706"],
        ["101707","101708","101703","101704"],["101705","101706","101707","101708"]])";

INSTANTIATE_TEST_SUITE_P(
    Themes, PaidTrigger,
    testing::Values(
        PaidTriggerCase{1017, board1017, R"("bonusGameWay":1)", true},
        PaidTriggerCase{1017, board1017, R"("scatterNum":7)", false},
        PaidTriggerCase{1026,
                        R"([["162601","102602","102603","102604"],["102601","162601","102605","102606"],
                                        ["102601","102602","102607","102608"],["102603","102604","102605","102606"],
                                        ["102607","102608","102603","102604"],["102605","102606","102607","102608"]])",
                        R"("scatterNum":7)", false},
        PaidTriggerCase{1020,
                        R"([["192001","102001","102002","102003"],["102004","102005","102006","102007"],
                                        ["102001","192001","102002","102003"],["102004","102005","102006","102007"],
                                        ["102001","102002","102003","102004"],["102005","102006","102007","102008"]])",
                        R"("scatterNum":7)", true}),
    [](const testing::TestParamInfo<PaidTriggerCase>& info) {
        // Test names must be unique, and theme 1017 occurs twice, so the index is added to the id.
        return fmt::format("theme{}_{}", info.param.theme, info.index);
    });

}  // namespace
}  // namespace glim::test
