// The lock chain, free spins asked for one at a time, and the arrow game, against literal replies.
#include "app/layer/play/FiveOfAKind.h"
#include "app/machine/FeaturePopup.h"
#include "app/publicdata/GameData.h"
#include "app/theme1022/Descriptor.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Images.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

struct Step {
    int act = 2;
    Coins coin = 0;
    int conSpin = 0;
    int engNum = 0;
    int scatterNum = 0;
    Coins win = 0;
    int winning = 0;  // cells of the top row, from the left
    std::string more;
    int winningBelow = 0;  // and of the second row
};

// Three bonus symbols lie in the bottom row.
std::string frame(const Step& step) {
    std::vector<std::string> lines;
    for (const auto& [row, winning] : {std::pair{1, step.winning}, {2, step.winningBelow}}) {
        if (winning > 0)
            lines.push_back(fmt::format(
                R"({{"winLineWay":"1_{0},2_{0},3_{0},4_{0},5_{0}","winLineNum":{1}}})", row, winning));
    }
    return fmt::format(R"({{"msgid":"spin","statusCode":0,"act":{},"param":{{"coin":{},"exp":10,"level":1,
        "needExp":10000,"conSpin":{},"engNum":{},"scatterNum":{},{}"spinResult":{{"winTotal":{},"spinWins":[{}]}},
        "board":[["102201","102202","102203","102204"],["112201","102205","102206","162201"],
                 ["102201","102207","102208","162201"],["102201","102209","102210","162201"],
                 ["102211","102212","102202","102203"]]}}}})",
                       step.act, step.coin, step.conSpin, step.engNum, step.scatterNum, step.more, step.win,
                       fmt::join(lines, ","));
}

struct Theme1022 : PlayTest {
    Theme1022() { startIn(1022); }

    // Whatever the server makes of the requests.
    void answerSpins(const std::vector<Step>& steps) {
        std::vector<std::string> frames;
        for (const Step& step : steps) frames.push_back(frame(step));
        answer("spin", frames);
    }

    void untilRequest(std::size_t number) {
        game->until("the next request", [&] { return requests("spin").size() == number; });
    }

    std::vector<int> acts() const {
        std::vector<int> list;
        for (const Json& request : requests("spin")) list.push_back(request["act"].integer());
        return list;
    }

    static int shown(std::string_view name) {
        return std::ranges::count(drive::shownNodes(), name, &Node::name);
    }

    void tapWhenStill(std::string_view button) {
        game->until(button);
        game->wait(0.5s);
        game->tap(button);
    }

    // The reply to the free-spin request that `lost` picks goes down with the connection.
    void loseFreeSpinReply(std::function<bool(const Json& param)> lost) {
        bool done = false;
        game->server().filterReplies([&](const std::string& id, const std::string& text) {
            const Json reply = Json::parse(text).value_or(Json());
            if (id != "spin" || reply["act"] != 4 || !lost(reply["param"])) return std::vector{text};
            done = true;
            return std::vector<std::string>();
        });
        game->until(
            "the lost reply", [&] { return done; }, 180s);
        game->server().filterReplies({});
        game->server().dropConnections();
        game->until("Network_Offline");
        game->wait(5s);
        game->tap("refresh");
        game->untilGone("Cover_LoadingLayer");
    }
};

TEST_F(Theme1022, AChainTakesOneBetAndShowsOnlyItsLastWin) {
    answerSpins(
        {{.coin = 99'250, .conSpin = 1, .engNum = 2, .win = 70, .winning = 3, .more = R"("bonusGameWay":1,)"},
         {.coin = 99'250, .conSpin = 1, .engNum = 4, .winning = 4},
         {.coin = 99'550, .engNum = 5, .win = 300, .winning = 4}});
    spin();
    game->wait(0.75s);
    EXPECT_FALSE(drive::reachable(game->node("btn_stop")));
    game->wait(0.15s);
    EXPECT_TRUE(drive::reachable(game->node("btn_stop")));

    game->until("cover");
    EXPECT_EQ(shown("cover"), 3 + 3);
    game->wait(1.4s);
    EXPECT_THAT(acts(), ElementsAre(2));
    EXPECT_EQ(shown("powerImage"), 2);
    game->wait(0.2s);
    EXPECT_THAT(acts(), ElementsAre(2, 2));

    untilRequest(3);
    EXPECT_EQ(shown("cover"), 6 + 4 + 3);
    EXPECT_EQ(scene().counters().shownCoins(), 99'250);
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 99'550);
    EXPECT_EQ(shown("cover"), 0);
    EXPECT_EQ(shown("powerImage"), 4);
    EXPECT_EQ(audio().timesPlayed("1022_suowei.mp3"), 2);
    EXPECT_THAT(requests("bonusGame"), testing::IsEmpty());

    spin();
    EXPECT_EQ(shown("powerImage"), 0);
}

// A re-login between the re-spins of a paid chain resets the scene but leaves the chain's covers and meter:
// the next spin is the chain's next re-spin, and the reply that ends the chain takes them away.
TEST_F(Theme1022, AReLoginInAChainLeavesItsCoversAndMeterUntilTheChainEnds) {
    // Its level-up holds the chain between two of its spins.
    game->force("chain-level-up");
    spin();
    game->until("cover");
    game->wait(2s);
    const int covers = shown("cover");
    const int lit = shown("powerImage");
    ASSERT_GT(covers, 0);
    const std::size_t asked = acts().size();
    reconnectWhen([] { return true; });
    EXPECT_EQ(acts().size(), asked) << "nothing is asked before the next spin";
    settle();  // the level-up's windows, which the reset leaves
    EXPECT_EQ(shown("cover"), covers);
    EXPECT_EQ(shown("powerImage"), lit);

    spin();
    game->wait(0.2s);
    EXPECT_EQ(shown("powerImage"), lit) << "the next spin goes on with the chain";
    settle();
    EXPECT_EQ(shown("cover"), 0);
    EXPECT_GT(shown("powerImage"), 0);
    EXPECT_THAT(requests("spin").back()["param"]["askNum"].integer(), testing::Gt(1));
    expectAtRest();
}

TEST_F(Theme1022, FreeSpinsAreAskedForOneByOneAndTheirTotalGrows) {
    answerSpins({{.coin = 99'250, .engNum = 6, .scatterNum = 3},
                 {.act = 4, .coin = 99'250, .conSpin = 1, .engNum = 9, .scatterNum = 2, .winning = 3},
                 {.act = 4, .coin = 111'250, .engNum = 8, .scatterNum = 5, .win = 12'000, .winning = 3},
                 {.act = 4, .coin = 111'250, .scatterNum = 1},
                 {.act = 4, .coin = 111'250, .conSpin = 1, .engNum = 1, .winning = 3},
                 {.act = 4, .coin = 111'595, .engNum = 1, .win = 345, .winning = 3}});
    spin();
    EXPECT_EQ(dynamic_cast<Sprite&>(game->until("freeSpinNum")).image().name, "1022_number_2_3.png");
    tapWhenStill("1022_ui_btn_play");

    const std::tuple<const char*, int> counterAndMeter[] = {
        {"3/3", 0}, {"3/3", 8}, {"5/5", 0}, {"1/5", 0}, {"1/5", 1}};
    for (std::size_t number = 2; const auto& [counter, meter] : counterAndMeter) {
        SCOPED_TRACE(number);
        untilRequest(number++);
        EXPECT_EQ(game->text("spin_left_label"), counter);
        EXPECT_EQ(shown("powerImage"), meter);
        EXPECT_EQ(scene().counters().shownCoins(), 99'250);
        EXPECT_FALSE(gameData().hasMissedBonus());
    }
    game->until("totalWin");
    EXPECT_EQ(game->text("totalWin"), "12:345");
    EXPECT_EQ(game->text("spin_left_label"), "0/5");
    tapWhenStill("1022_ui_btn_collect");
    EXPECT_TRUE(drive::find("GoldRain")) << "the last spin's win is still to be counted";
    settle();
    EXPECT_THAT(acts(), ElementsAre(2, 4, 4, 4, 4, 4));
    EXPECT_EQ(scene().counters().shownCoins(), 111'595);
}

// The award uses one, unless a big win comes first; free spins that win nothing use another.
TEST_F(Theme1022, FreeSpinsUseUpAutoSpinsByHowTheyBeginAndEnd) {
    for (const auto& [scenario, leftOfFour] : {std::pair{"free", 3}, {"free-nothing", 2}, {"mega", 3}}) {
        game->force(scenario);
        startAutoSpins(10);
        scene().hud().setAutoSpins(4);
        settle();
        const std::vector<int> asked = acts();
        EXPECT_EQ(std::find(asked.rbegin(), asked.rend(), 4) - asked.rbegin(), leftOfFour) << scenario;
    }
}

TEST_F(Theme1022, TheSpinThatWinsTheArrowGameDrawsItsLinesInSilence) {
    const std::vector spins{
        frame({.coin = 99'550, .win = 300, .winning = 3}),
        frame({.coin = 99'850, .win = 300, .winning = 3, .more = R"("bonusGameWay":1,)"})};
    const std::string bonus =
        R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":0,
        "result":{"winTotleBet":4950,"winSt1":{"betNum":4},"winSt2":[{"betNum":650},{"betNum":10},{"betNum":1000}],
        "awardSt2s":[{"betNum":10},{"betNum":11}]}}})";
    game->server().filterReplies(
        [=, next = std::size_t{0}](const std::string& id, const std::string& text) mutable {
            if (id == "bonusGame") return std::vector{bonus};
            return std::vector{id == "spin" && next < spins.size() ? spins[next++] : text};
        });
    for (const int sounds : {1, 1}) {
        spinToResult();
        EXPECT_EQ(audio().timesPlayed("gq_lianxian.mp3"), sounds);
        settle();
    }
}

// Free spins that win nothing end without their pop-up, and leave their music and the meter as they are: a
// chain on the last one that wins nothing keeps it lit until the next paid spin.
TEST_F(Theme1022, FreeSpinsThatWinNothingLeaveTheirMusicAndTheMeter) {
    answerSpins({{.coin = 99'250, .engNum = 6, .scatterNum = 2},
                 {.act = 4, .coin = 99'250, .scatterNum = 1},
                 {.act = 4, .coin = 99'250, .conSpin = 1, .engNum = 3, .winning = 3},
                 {.act = 4, .coin = 99'250, .engNum = 3}});
    spin();
    tapWhenStill("1022_ui_btn_play");
    settle();
    EXPECT_FALSE(drive::find("FeaturePopup"));
    EXPECT_EQ(audio().music(), "1022_freespin.mp3");
    EXPECT_EQ(shown("powerImage"), 3);
    expectAtRest();

    spin();
    EXPECT_EQ(shown("powerImage"), 0);
    settle();
    EXPECT_EQ(audio().music(), "1022_freespin.mp3");
}

// In manual play such an end leaves the last free spin's lines drawn together and still, with no symbol
// effect, until the next spin.
TEST_F(Theme1022, FreeSpinsThatEndQuietlyLeaveTheirLinesStill) {
    answerSpins({{.coin = 99'250, .engNum = 6, .scatterNum = 1},
                 {.act = 4, .coin = 99'850, .win = 600, .winning = 3, .winningBelow = 4}});
    spin();
    tapWhenStill("1022_ui_btn_play");
    settle();
    EXPECT_FALSE(drive::find("FeaturePopup"));
    for (int step = 0; step < 60; ++step) {
        ASSERT_EQ(linesDrawn(), 2) << step;
        for (const char* effect : {"1022_public_anim", "1022_112201_anim", "1022_102210_anim"})
            ASSERT_TRUE(playing(effect).empty()) << effect << " " << step;
        game->wait(0.1s);
    }
    answerSpins({{.coin = 99'600}});
    spin();
    EXPECT_EQ(linesDrawn(), 0);
    settle();
}

// The last free spin shows nothing of its own: under its big win's fanfare and title the win box keeps the
// round's running win and its caption, and takes the big win's score only as it lands.
TEST_F(Theme1022, TheLastFreeSpinsBigWinLeavesTheWinBoxUntilItsScoreLands) {
    answerSpins({{.coin = 99'250, .engNum = 6, .scatterNum = 2},
                 {.act = 4, .coin = 99'750, .scatterNum = 1, .win = 500, .winning = 3},
                 {.act = 4, .coin = 102'750, .win = 3'000, .winning = 4, .more = R"("bigWin":1,)"}});
    spin();
    tapWhenStill("1022_ui_btn_play");
    untilRequest(3);
    game->until("the fanfare", [] { return bigWinShown() != nullptr; });
    const auto caption = [] { return scene().counters().winbar().featureLabel(); };
    // Until the score has shown and gone into the box.
    for (bool scored = false; !scored || drive::find("bigwinNum"); game->wait(1 / 60.0 * 1s)) {
        scored = scored || drive::find("bigwinNum");
        ASSERT_EQ(game->text("win_label"), "$500");
        ASSERT_EQ(caption(), "Total Win");
        ASSERT_TRUE(bigWinShown());
    }
    EXPECT_EQ(game->text("win_label"), "$3,000");
    EXPECT_EQ(caption(), "Total Win");
    settle();
}

TEST_F(Theme1022, AReLoginAsksAgainForTheLostFreeSpin) {
    game->force("free");
    spin();
    loseFreeSpinReply([](const Json& param) { return param["spinResult"]["winTotal"] != 0; });
    game->until("totalWin", 30s);
    settle();
    expectAtRest();
}

// After the re-login the lost reply is asked for again in the same words, and the server, which has dealt it,
// answers as it did: the free spins end as they would have, with nothing dealt twice.
TEST_F(Theme1022, ALostLastReplyIsAskedForAgainAndDealtOnce) {
    game->force("free");
    spin();
    loseFreeSpinReply([](const Json& param) { return param["scatterNum"] == 0; });
    settle();
    const std::vector<Json> asked = requests("spin");
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.back().dump(), asked[asked.size() - 2].dump());
    expectAtRest();

    spin();
    settle();
    EXPECT_EQ(acts().back(), 2);
    expectAtRest();
}

TEST_F(Theme1022, TheArrowGameWaitsForItsReplyAndEndsWhenTheHitsRunOut) {
    game->server().filterReplies([](const std::string& id, const std::string& text) {
        return std::vector<std::string>(id == "bonusGame" ? 0 : 1, text);
    });
    game->force("bonus");
    spin();
    game->until("FeaturePopup");
    game->wait(8s);
    EXPECT_TRUE(drive::find("FeaturePopup"));
    EXPECT_FALSE(drive::find("1022_ui_btn_play"));
    game->server().sendRaw(R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":0,
        "result":{"winTotleBet":4950,"winSt1":{"betNum":4},"winSt2":[{"betNum":650},{"betNum":10},{"betNum":1000}],
        "awardSt2s":[{"betNum":10},{"betNum":11}]}}}#)");
    game->until("ArrowLayer", 0.5s);

    game->tap("pick_3");
    game->until("quiver_2");
    EXPECT_EQ(game->text("quiver_1") + game->text("quiver_2") + game->text("quiver_3"), "354");

    game->until("ElementLayer");
    for (const auto& [target, arrowsLeft] : {std::pair{"pick_2", "3"}, {"pick_9", "12"}, {"pick_16", "11"}}) {
        game->tap(target);
        game->tap("pick_1");  // not while an arrow is in flight
        game->wait(2.8s);
        EXPECT_EQ(game->text("arrow_counter"), arrowsLeft);
    }
    EXPECT_EQ(game->text("score_counter"), "1:650");
    game->until("prize_3");
    std::vector<std::string> prizes;
    for (const int target : {2, 9, 16, 1, 3}) prizes.push_back(game->text(fmt::format("prize_{}", target)));
    EXPECT_THAT(prizes, ElementsAre("650", ";10", "1000", ";10", "11"));

    game->until("totalWin", 2.6s);
    EXPECT_EQ(game->text("baseWin") + " x " + game->text("bet") + " = " + game->text("totalWin"),
              "1:650 x 3 = 4:950");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 200'000);
}

// The arrow game won on the last auto spin leaves the count at 0 with auto spin's controls up until its prize
// is collected.
TEST_F(Theme1022, TheArrowGameOnTheLastAutoSpinKeepsItsControlsAtZeroUntilTheCollection) {
    const auto hudShows = [](const char* name) { return scene().hud().node(name).visible(); };
    game->force("bonus");
    startAutoSpins(10);
    scene().hud().setAutoSpins(1);
    for (const char* button : {"1022_ui_btn_play", "1022_ui_btn_collect"}) {
        SCOPED_TRACE(button);
        for (int i = 0; i < 400 && !drive::find(button); ++i) {
            game->wait(0.5s);
            if (!drive::find(button)) drive::tapWhatIsAsked(*game);
        }
        game->until(button);
        EXPECT_TRUE(hudShows("stopspin_layer"));
        EXPECT_FALSE(hudShows("spin_layer"));
        EXPECT_EQ(scene().hud().label("autoleft_label1").text(), "0");
        game->wait(0.5s);
        game->tap(button);
    }
    settle();
    EXPECT_TRUE(hudShows("spin_layer"));
    EXPECT_FALSE(scene().hud().autoSpinning());
    EXPECT_EQ(requests("spin").size(), 1u);
}

// The arrow game's result lies over the play scene at 99 when the targets hand it over, and at 16 when the
// machine opens it after the game's big win.
TEST_F(Theme1022, TheArrowGamesResultLiesWhereItsOpenerPutsIt) {
    for (const auto& [scenario, depth] : {std::pair{"bonus", 99}, {"bonus-big", 16}}) {
        SCOPED_TRACE(scenario);
        game->force(scenario);
        spin();
        for (int i = 0; i < 400 && !drive::find("1022_ui_btn_collect"); ++i) {
            game->wait(0.5s);
            if (!drive::find("1022_ui_btn_collect")) drive::tapWhatIsAsked(*game);
        }
        game->until("1022_ui_btn_collect");
        EXPECT_EQ(drive::find("FeaturePopup")->depth(), depth);
        settle();
    }
}

// A touch picks the quiver that it ends on, wherever it began: on another quiver or on none.
TEST_F(Theme1022, AQuiverIsPickedWhereTheTouchEnds) {
    const Vec2 outside{100, 600};
    const auto quiver = [](int number) { return Vec2{323 + 290.0 * (number - 1), 335}; };
    for (const auto& [from, picked] : {std::pair{outside, 2}, {quiver(1), 3}}) {
        SCOPED_TRACE(picked);
        answer("bonusGame", {R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":0,
            "result":{"winTotleBet":650,"winSt1":{"betNum":3},"winSt2":[{"betNum":650},{"betNum":0},{"betNum":0}],
            "awardSt2s":[]}}})"});
        game->force("bonus");
        spin();
        game->until("ArrowLayer", 30s);
        game->wait(0.5s);
        game->press(from);
        game->release(quiver(picked));
        game->wait(3s);  // the picked one's burst, and no further
        const std::string count = fmt::format("quiver_{}", picked);
        ASSERT_TRUE(drive::find(count));
        EXPECT_EQ(game->text(count), "3");
        settle();
    }
}

// What a round may open at once has its pictures read as the machine is built, not in the middle of a spin.
TEST_F(Theme1022, ThePopUpsAndBannersOfARoundShowPicturesThatTheMachineHolds) {
    const Theme theme = theme1022::describe();
    const std::size_t held = images().held();
    for (const PopupStyle* popup :
         {&theme.freeSpins.start, &theme.freeSpins.end, &theme.bonus.start, &theme.bonus.end}) {
        ASSERT_FALSE(popup->layout.empty());
        FeaturePopup{*popup, 1000};
    }
    FiveOfAKind{FiveOfAKind::EffectType::fiveofakind};
    EXPECT_EQ(images().held(), held);
}

}  // namespace
}  // namespace glim::test
