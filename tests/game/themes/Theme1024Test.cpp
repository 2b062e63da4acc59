// Lola's wheel against literal replies: to free spins, to cards, a list of cards that runs out, and a reply
// that never comes; what is heard as the columns stop and from the wheel to the free spins' end, and Lola
// after a reset.
#include "app/machine/FeaturePopup.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

constexpr Coins balance = 99'400;

const std::string bonusBoard =
    R"([["102401","102402","102403","102404"],["162401","102406","102407","102408"],
    ["102401","162401","102403","102404"],["102405","102406","162401","102408"],
    ["102401","102402","102403","102404"]])";

std::string paidSpin() {
    return SpinReply{.coin = balance, .board = bonusBoard, .fields = R"("bonusGameWay":1,)"}.text();
}

std::string wheelReply(Coins coin, std::string_view result, int bigWin = 0) {
    return fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":{},
        "result":{{{}}}}}}})",
                       coin, bigWin, result);
}

// Every free spin pays 100 on the top line.
std::string batch(int spins) {
    return SpinReply{.act = 4,
                     .coin = balance,
                     .boards = std::vector<std::string>(spins, R"([["102401","102402","102403","102404"],
            ["102401","102406","102407","102408"],["102401","102402","102403","102404"],
            ["102405","102406","102407","102408"],["102401","102402","102403","102404"]])"),
                     .results = std::vector<std::string>(spins, topLineWin),
                     .totalWinBet = 100 * spins}
        .text();
}

struct Theme1024 : PlayTest {
    Theme1024() { startIn(1024); }

    int bet() const { return scene().hud().bets.curBetNum(); }

    // Ends with the wheel at rest and its prize on show.
    void turnTheWheel() {
        tapWhenUp("1024_btn");
        tapWhenUp("1024_ui_btn_spin");
        game->until("the wheel's rest", [] {
            const std::vector<const Armature*> girl = playing("1024_turntable_girl_anim");
            return !girl.empty() && girl[0]->playing() == "1024_turntable_girl_active_2";
        });
    }

    // The next paid spin shows the bonus board, and its wheel pays 3000 at the bet; the rest is the server's.
    void dealTheBonusBoardOnce() {
        const std::string wheel = wheelReply(balance + 3'000 * bet(), fmt::format(R"("freeSpinNum":0,
            "flipCardNum":0,"winTotleBet":{})",
                                                                                  3'000 * bet()));
        game->server().filterReplies(
            [wheel, dealt = false](const std::string& id, const std::string& frame) mutable {
                if (id == "bonusGame") return std::vector{wheel};
                if (id != "spin" || std::exchange(dealt, true)) return std::vector{frame};
                return std::vector{paidSpin()};
            });
    }

    double wheelAngle() { return game->node("wheel").rotation(); }
    // Until the batch is in, other players' jackpot notices wait, as they do through the wheel.
    static bool triggered() {
        for (const Node* node : drive::shownNodes())
            if (const auto* machine = dynamic_cast<const SlotMachineLayer*>(node))
                return machine->bonuGameTriggered();
        throw std::logic_error("no machine");
    }
    static std::string lolasMood() { return playing("1024_peacetime_girl_anim").at(0)->playing(); }
};

// The brake takes the wheel down to a tenth of a degree a frame, 7.6 degrees short of the 3000's segment, 348
// frames after the press; the wheel creeps the rest at that speed, for 76 frames more.
TEST_F(Theme1024, TheWheelCrawlsItsLastDegreesAtATenthOfADegreeAFrame) {
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame",
                {wheelReply(balance + 3000 * bet(), fmt::format(R"("freeSpinNum":0,
        "flipCardNum":0,"winTotleBet":{})",
                                                                3000 * bet()))}}});
    spin();
    tapWhenUp("1024_btn");
    tapWhenUp("1024_ui_btn_spin");
    int frames = 0;
    while (wheelAngle() != 3555 && frames < 600) {
        game->frame();
        ++frames;
    }
    EXPECT_EQ(frames, 348 + 76);
}

TEST_F(Theme1024, TheWheelToTenFreeSpinsPlaysTheBatchAndCreditsItFromTheWheelsBalance) {
    answerAll({{"spin", {paidSpin(), batch(10)}}, {"bonusGame", {wheelReply(balance, R"("freeSpinNum":10,
        "flipCardNum":0,"winTotleBet":0)")}}});
    spin();
    game->until("1024_btn", 20s);
    ASSERT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(requests("bonusGame")[0]["param"]["betNum"], bet());

    turnTheWheel();
    EXPECT_EQ(wheelAngle(), 3510);
    game->until("1024_ui_btn_play", 10s);
    EXPECT_EQ(game->text("freeSpinLable"), "10");
    EXPECT_EQ(requests("spin").size(), 1u);
    EXPECT_TRUE(triggered());
    game->wait(0.5s);
    game->tap("1024_ui_btn_play");
    game->until("the batch's request", [this] { return requests("spin").size() == 2; });
    EXPECT_EQ(requests("spin")[1]["act"], 4);
    game->until("the batch", [] { return !triggered(); });
    EXPECT_TRUE(reels().spinning());

    game->until("1024_ui_btn_collect", 120s);
    EXPECT_EQ(game->text("totalWin"), "1:000");
    game->wait(0.5s);
    game->tap("1024_ui_btn_collect");
    settle();
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(scene().counters().shownCoins(), balance + 1'000);
    EXPECT_EQ(requests("spin").size(), 2u);
}

// The first free spin stops the whole stop delay after a late batch is in; the counter counts down over the
// wheel's ten, though the batch holds six.
TEST_F(Theme1024, ALateBatchStopsItsFirstSpinInItsOwnTimeAndTheCounterKeepsTheWheelsCount) {
    std::vector<Seconds> firstColumnStops;
    reels().columnStopped.listen(reels(), [&](int col) {
        if (col == 1) firstColumnStops.push_back(scheduler().now());
    });
    // The batch comes by hand.
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame", {wheelReply(balance, R"("freeSpinNum":10,"flipCardNum":0,"winTotleBet":0)")}}});
    spin();
    turnTheWheel();
    tapWhenUp("1024_ui_btn_play", 10s);
    game->until("the batch's request", [this] { return requests("spin").size() == 2; });
    firstColumnStops.clear();
    game->wait(1s);
    game->server().sendRaw(batch(6) + "#");
    const Seconds sent = scheduler().now();
    untilReelsRest();

    game->until(
        "the second spin", [this] { return reels().spinning(); }, 5s);
    const Seconds started = scheduler().now();
    EXPECT_EQ(game->text("spin_left_label"), "5/10");
    untilReelsRest();
    ASSERT_EQ(firstColumnStops.size(), 2u);
    // The second is told to stop the delay after its start, the first the delay after the batch; from then
    // on both land alike.
    const MoveParameters& motion = reels().moveParameters();
    const Seconds delaytostop = 4 * motion.col_delay + 48 / motion.movespeed * 1s + 0.3s;
    EXPECT_NEAR((firstColumnStops[0] - sent - (firstColumnStops[1] - started)).count(), delaytostop.count(),
                0.05);

    const char* const counters[] = {"4/10", "3/10", "2/10", "1/10"};
    for (const char* counter : counters) {
        game->until(
            "the next spin", [this] { return reels().spinning(); }, 5s);
        EXPECT_EQ(game->text("spin_left_label"), counter);
        untilReelsRest();
    }
    game->until("1024_ui_btn_collect", 60s);
    EXPECT_EQ(firstColumnStops.size(), 6u);
    game->wait(0.5s);
    game->tap("1024_ui_btn_collect");
    settle();
}

// Whichever card is turned, the k-th turn shows the k-th value; the pop-up shows the sum, the bet and both.
TEST_F(Theme1024, TheWheelToFiveCardsShowsTheValuesInTurnAndPaysTheirSumAtTheBet) {
    const Coins after = balance + 2'100 * bet();
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame",
                {wheelReply(after, fmt::format(R"("freeSpinNum":0,"flipCardNum":5,"winTotleBet":{},
        "flipWinAwards":[{{"num":300}},{{"num":500}},{{"num":1000}},{{"num":200}},{{"num":100}}])",
                                               2'100 * bet()))}}});
    spin();
    turnTheWheel();
    EXPECT_EQ(wheelAngle(), 3420);
    game->until("pick_1", 10s);
    EXPECT_EQ(game->text("touchNumLabel"), "5");

    const std::pair<int, const char*> picks[] = {
        {7, "300"}, {2, "500"}, {12, "1:000"}, {1, "200"}, {5, "100"}};
    for (const auto& [card, shown] : picks) {
        game->tap(fmt::format("pick_{}", card));
        game->wait(0.3s);
        EXPECT_EQ(game->text(fmt::format("prize_{}", card)), shown);
    }
    EXPECT_EQ(game->text("sumLabel"), "2100");
    EXPECT_EQ(game->text("touchNumLabel"), "0");
    game->until("the rest", [] { return drive::find("prize_11") != nullptr; });
    EXPECT_EQ(game->text("prize_3"), "200");     // the first card not picked
    EXPECT_EQ(game->text("prize_11"), "1:400");  // the seventh

    game->until("1024_ui_btn_collect", 10s);
    EXPECT_EQ(game->text("baseWin"), "2:100");
    EXPECT_EQ(game->text("bet"), std::to_string(bet()));
    EXPECT_EQ(game->text("totalWin"), atlasText(2'100 * bet()));
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    game->wait(0.5s);
    game->tap("1024_ui_btn_close");
    settle();
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(scene().counters().shownCoins(), after);
}

// A touch that begins on a card picks it as it ends, wherever that is.
TEST_F(Theme1024, ACardIsPickedByATouchThatBeganOnItWhereverItEnds) {
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame",
                {wheelReply(balance + 900 * bet(), fmt::format(R"("freeSpinNum":0,"flipCardNum":5,
        "winTotleBet":{},"flipWinAwards":[{{"num":500}},{{"num":400}}])",
                                                               900 * bet()))}}});
    spin();
    turnTheWheel();
    game->until("pick_1", 10s);
    const Vec2 card = game->node("pick_4").screenBox().center();
    game->drag(card, {20, 20});
    game->wait(0.3s);
    ASSERT_TRUE(drive::find("prize_4"));
    EXPECT_EQ(game->text("prize_4"), "500");
    EXPECT_EQ(game->text("touchNumLabel"), "4");
    settle();
}

// Two values for five picks: the picking ends at the second, the first seven cards left open grey on the
// usual values, and the last three open grey and empty.
TEST_F(Theme1024, AListOfCardsThatRunsOutEndsThePicking) {
    const Coins after = balance + 1'000 * bet();
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame",
                {wheelReply(after, fmt::format(R"("freeSpinNum":0,"flipCardNum":5,"winTotleBet":{},
        "flipWinAwards":[{{"num":400}},{{"num":600}}])",
                                               1'000 * bet()))}}});
    spin();
    turnTheWheel();
    game->until("pick_1", 10s);
    game->tap("pick_1");
    game->wait(0.3s);
    game->tap("pick_2");
    game->wait(0.3s);
    EXPECT_EQ(game->text("touchNumLabel"), "0");
    game->tap("pick_3");
    game->wait(0.1s);
    EXPECT_FALSE(drive::find("prize_3"));

    game->until("1024_ui_btn_collect", 10s);
    EXPECT_EQ(game->text("baseWin"), "1:000");
    game->wait(0.5s);
    game->tap("1024_ui_btn_collect");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), after);
}

TEST_F(Theme1024, TheGreyCardsTakeTheUsualValuesInOrderAndThoseBeyondOpenEmpty) {
    answerAll({{"spin", {paidSpin()}},
               {"bonusGame",
                {wheelReply(balance + 400 * bet(), fmt::format(R"("freeSpinNum":0,"flipCardNum":5,
        "winTotleBet":{},"flipWinAwards":[{{"num":400}}])",
                                                               400 * bet()))}}});
    spin();
    turnTheWheel();
    game->until("pick_1", 10s);
    game->tap("pick_6");
    game->until(
        "the last card", [] { return playing("1024_extract_effect_1").size() >= 12; }, 10s);
    const char* shown[] = {"200", "100", "3:200", "1:000", "2:000", "1:800", "1:400"};
    for (int card = 1, j = 0; card <= 12; ++card) {
        if (card == 6) continue;
        SCOPED_TRACE(card);
        const Node* prize = drive::find(fmt::format("prize_{}", card));
        if (j < 7) {
            ASSERT_TRUE(prize);
            EXPECT_EQ(game->text(fmt::format("prize_{}", card)), shown[j++]);
        } else {
            EXPECT_FALSE(prize);
        }
    }
    settle();
}

// The wheel's coins end in the result pop-up over the table, or higher up when a big win has come first.
TEST_F(Theme1024, TheBonusResultLiesHigherAfterABigWin) {
    for (const auto& [bigWin, depth] : {std::pair{0, 11}, {1, 16}}) {
        SCOPED_TRACE(bigWin);
        const Coins won = 3'000 * bet();
        answerAll({{"spin", {paidSpin()}},
                   {"bonusGame",
                    {wheelReply(balance + won,
                                fmt::format(R"("freeSpinNum":0,"flipCardNum":0,"winTotleBet":{})", won),
                                bigWin)}}});
        spin();
        turnTheWheel();
        game->until("1024_ui_btn_collect", 30s);
        EXPECT_EQ(drive::find("FeaturePopup")->depth(), depth);
        game->wait(0.5s);
        game->tap("1024_ui_btn_collect");
        settle();
    }
}

// Without a reply the start screen shows no play button; the time-out closes it and unlocks play.
TEST_F(Theme1024, AWheelWhoseReplyNeverComesIsAskedForAgainAndThenLetGo) {
    answerAll({{"spin", {paidSpin()}}, {"bonusGame", {}}});
    spin();
    game->until(
        "the start screen", [] { return drive::find<FeaturePopup>() != nullptr; }, 20s);
    game->wait(2s);
    EXPECT_FALSE(drive::find("1024_btn"));
    EXPECT_FALSE(scene().idle());

    game->wait(16s);
    EXPECT_TRUE(drive::find<FeaturePopup>()) << "it waits on";
    game->until(
        "the player let go", [] { return scene().idle(); }, ServerLink::persistence);
    EXPECT_FALSE(drive::find<FeaturePopup>());
    EXPECT_TRUE(scene().idle());
    game->tap("close_btn");
    game->server().filterReplies({});
    spin();
    settle();
    expectAtRest();
}

// A re-login while the wheel turns takes the wheel away, and with it the frames that turn it.
TEST_F(Theme1024, ARelogInWhileTheWheelTurnsEndsTheWheel) {
    game->force("sector-2");
    spin();
    tapWhenUp("1024_btn");
    tapWhenUp("1024_ui_btn_spin");
    game->wait(1s);
    ASSERT_TRUE(drive::find("wheel"));
    reconnect();
    game->until("the reset", [] { return drive::find("wheel") == nullptr && scene().idle(); });
    spin();
    settle();
    expectAtRest();
}

// The bonus symbols dance to the winter square's flourish, which comes with Lola's own art: it sounds as they
// begin and after each of their first two loops, every time with the music down.
TEST_F(Theme1024, TheBonusDanceBorrowsTheSquaresFlourish) {
    game->force("sector-2");
    audio().forgetPlayed();
    spin();
    const std::string flourish = "1023_scatter.mp3";
    for (int plays = 1; plays <= 3; ++plays) {
        game->until(
            "the flourish", [&] { return audio().timesPlayed(flourish) == plays; }, 20s);
        EXPECT_DOUBLE_EQ(audio().musicVolume(), musicPlay().BG_MUSIC_LOW_VOLUME) << plays;
    }
    game->until(
        "the start screen", [] { return drive::find<FeaturePopup>() != nullptr; }, 10s);
    EXPECT_EQ(audio().timesPlayed(flourish), 3);
    EXPECT_EQ(audio().timesPlayed("1024_scatter.mp3"), 0);
    settle();
}

// The connection is lost just after a reply that wins the bonus, and the re-login is answered while a column
// turns slowly for it: Lola is calm again at once, as before the spin, and stays so on the spins that follow.
TEST_F(Theme1024, AResetDuringTheSlowColumnCalmsLola) {
    answerAll({{"spin", {paidSpin()}}});
    spin();
    game->wait(0.5s);
    reconnectWhen([this] { return reels().spinning() && lolasMood() == "1024_peacetime_girl_anim_2"; });
    game->until("the reset", [] { return scene().idle(); });
    EXPECT_EQ(lolasMood(), "1024_peacetime_girl_anim_1");
    EXPECT_TRUE(playing("1024_column_effect_anim").empty());
    for (int spins = 0; spins < 2; ++spins) {
        spin();
        settle();
        EXPECT_EQ(lolasMood(), "1024_peacetime_girl_anim_1");
    }
    expectAtRest();
}

// From the celebration to the free spins' end the theme's music plays on: the wheel has none of its own, its
// press is silent and leaves the music up, and so do the free spins. Collecting them starts it again.
TEST_F(Theme1024, TheWheelAndItsFreeSpinsKeepTheThemesMusic) {
    answerAll({{"spin", {paidSpin(), batch(5)}}, {"bonusGame", {wheelReply(balance, R"("freeSpinNum":5,
        "flipCardNum":0,"winTotleBet":0)")}}});
    const std::string theme = "1024_spin.mp3";
    spin();
    tapWhenUp("1024_btn");
    game->until("1024_ui_btn_spin", 10s);
    game->wait(4s);  // the celebration's ducks are over
    EXPECT_EQ(audio().music(), theme);
    ASSERT_DOUBLE_EQ(audio().musicVolume(), MusicPlay::BG_MUSIC_VOLUME);
    audio().forgetPlayed();
    game->tap("1024_ui_btn_spin");
    game->wait(0.1s);
    EXPECT_THAT(audio().played(), testing::IsEmpty());
    EXPECT_DOUBLE_EQ(audio().musicVolume(), MusicPlay::BG_MUSIC_VOLUME);

    tapWhenUp("1024_ui_btn_play", 20s);
    game->until(
        "the first free spin", [this] { return reels().spinning(); }, 5s);
    EXPECT_EQ(audio().music(), theme);
    game->until("1024_ui_btn_collect", 60s);
    EXPECT_EQ(audio().music(), theme);
    game->wait(0.5s);
    audio().playMusic("1024_freespin.mp3");  // so that the collection is heard to start it again
    game->tap("1024_ui_btn_collect");
    EXPECT_EQ(audio().music(), theme);
    settle();
}

// The last auto spin wins the wheel's free spins: the count rests at 0, with auto spin's controls up and no
// SPIN button, until the free spins have been collected.
TEST_F(Theme1024, TheLastAutoSpinsFreeSpinsKeepAutoSpinAtZeroUntilCollected) {
    const auto paid = [this] {
        return std::ranges::count_if(requests("spin"),
                                     [](const Json& request) { return request["act"] == 2; });
    };
    const auto spinButtonUp = [] { return scene().hud().node("spin_layer").visible(); };
    startAutoSpins(10);
    game->until(
        "the ninth spin", [&] { return paid() == 9; }, 120s);
    game->force("free-5");
    tapWhenUp("1024_btn");
    tapWhenUp("1024_ui_btn_spin");
    game->until("1024_ui_btn_play", 20s);
    EXPECT_EQ(paid(), 10);
    EXPECT_FALSE(spinButtonUp());
    EXPECT_EQ(game->text("autoleft_label1"), "0");
    game->wait(0.5s);
    game->tap("1024_ui_btn_play");
    game->until("1024_ui_btn_collect", 120s);
    EXPECT_FALSE(spinButtonUp());
    game->wait(0.5s);
    game->tap("1024_ui_btn_collect");
    settle();
    EXPECT_TRUE(spinButtonUp());
    EXPECT_EQ(paid(), 10);
    expectAtRest();
}

// The spin that wins the wheel counts one auto spin, and the free spins that it gives count another.
TEST_F(Theme1024, TheWheelToFreeSpinsUsesTwoAutoSpinsAndTheWheelToCoinsOne) {
    const auto paid = [](const Json& request) { return request["act"] == 2; };
    for (const auto& [scenario, paidSpins] : {std::pair{"free-5", 9}, {"sector-2", 10}}) {
        SCOPED_TRACE(scenario);
        const auto before = std::ranges::count_if(requests("spin"), paid);
        game->force(scenario);
        startAutoSpins(10);
        settle();
        EXPECT_EQ(std::ranges::count_if(requests("spin"), paid) - before, paidSpins);
        expectAtRest();
    }
}

// Column 3 beside column 2's bonus symbol gives the first hint in manual play. An auto spin never has it,
// though it wins the bonus, and that column then makes no sound at all.
TEST_F(Theme1024, TheFirstHintOfTheBonusSoundsInManualPlayOnly) {
    for (const bool autoSpin : {false, true}) {
        SCOPED_TRACE(autoSpin ? "auto spin" : "manual play");
        dealTheBonusBoardOnce();
        audio().forgetPlayed();
        if (autoSpin) {
            startAutoSpins(10);
        } else {
            spin();
        }
        untilReelsRest();
        game->wait(0.3s);  // the last column's sound
        EXPECT_EQ(std::ranges::count(audio().played(), "1024_jias1.mp3"), autoSpin ? 0 : 1);
        EXPECT_EQ(std::ranges::count(audio().played(), "gq_tinz.mp3"), 4);
        settle();
    }
}

// The big win turns every button off as it is built, the lobby's and the shop's too.
TEST_F(Theme1024, ABigWinTurnsEveryButtonOff) {
    game->force("big");
    spin();
    game->until("bigwinNum", 20s);
    game->wait(1s);
    for (const char* name : {"btn_lobby", "btn_i", "btn_option", "btn_buy", "btn_spin"})
        EXPECT_FALSE(dynamic_cast<Button&>(game->node(name)).enabled()) << name;
    settle();
    expectAtRest();
}

struct Theme1024Shapes : PlayTest {};

// On either screen shape the twelve cards stand at their places round the screen's centre, unscaled, and each
// prize shows at the size of its digits; the running sum stands at one and a half times its own.
TEST_F(Theme1024Shapes, TheCardsStandRoundTheScreensCentreAndShowTheirPrizesAtTheirDigitsSize) {
    const Vec2 places[] = {{-286, 150}, {-286, -50}, {-140, 250}, {-140, 50},  {-140, -150}, {0, 150},
                           {0, -50},    {140, 250},  {140, 50},   {140, -150}, {280, 150},   {280, -50}};
    for (const Size pixels : {Size{1136, 640}, Size{1024, 768}}) {
        SCOPED_TRACE(pixels.height);
        options.pixels = pixels;
        start();
        drive::enter(*game, 1024);
        game->force("cards-5");
        spin();
        for (const char* button : {"1024_btn", "1024_ui_btn_spin"}) {
            game->until(button, 60s);
            game->wait(0.5s);
            game->tap(button);
        }
        game->until("pick_1", 30s);
        for (int card = 1; card <= 12; ++card) {
            SCOPED_TRACE(card);
            const Rect box = game->node(fmt::format("pick_{}", card)).screenBox();
            EXPECT_NEAR(box.center().x, screenCenter().x + places[card - 1].x, 0.5);
            EXPECT_NEAR(box.center().y, screenCenter().y + places[card - 1].y, 0.5);
            EXPECT_LE(box.top(), screenSize().height);
        }
        game->tap("pick_3");
        game->wait(0.5s);
        EXPECT_NEAR(game->node("prize_3").screenBox().size.height, 53, 0.5);
        EXPECT_NEAR(game->node("touchNumLabel").screenBox().size.height, 53, 0.5);
        EXPECT_NEAR(game->node("sumLabel").screenBox().size.height, 31 * 1.5, 0.5);
        settle();
    }
}

}  // namespace
}  // namespace glim::test
