// The power column that moon stones charge, the stacked wild's effect, and the picture hunt.
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

// Plays game 1025 through the PlayTest harness, mostly against replies written out here and once,
// for the free spins, against a forced scenario. Each test lays its replies or scenario ready
// before it spins, since the spin consumes them, then waits for the reels, a button or an
// animation and reads labels, shown nodes, music and the recorded requests. Spin replies share one
// balance, and a bonus reply carries that balance plus its prize, so the coins shown at the end
// tell whether the prize was paid once.
constexpr Coins balance = 90000;
// Each inner list is a column, read from the top cell to the bottom one. This board has no 162501,
// the stone; the next has one in column 2 and one in column 4.
constexpr const char* plainBoard = R"([["102501","102502","102503"],["102504","102505","102506"],
    ["102507","102508","102509"],["102501","102502","102503"],["102504","102505","102506"]])";
constexpr const char* twoStones = R"([["102501","102502","102503"],["162501","102505","102506"],
    ["102507","102508","102509"],["102501","162501","102503"],["102504","102505","102506"]])";

// The fields are spliced in as raw JSON members between two commas, so they must hold at least one
// member and neither begin nor end with a comma. Without a result argument the spin wins nothing.
std::string paidSpin(std::string_view fields, std::string_view board,
                     std::string_view result = R"({"winTotal":0,"spinWins":[]})") {
    return fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":{},"level":1,"exp":500,
        "needExp":10000,"levelAward":0,"bigWin":0,{},"board":{},"spinResult":{}}}}})",
                       balance, fields, board, result);
}

struct Theme1025 : PlayTest {
    Theme1025() { startIn(1025); }

    // Call it only while the wolf is on show, since the found node is dereferenced directly. It is
    // looked up again for every check rather than kept across frames.
    static const Armature& wolf() { return dynamic_cast<const Armature&>(*drive::find("wolf")); }
    double barPercent() { return dynamic_cast<ProgressBar&>(game->node("power_bar")).percent(); }
};

TEST_F(Theme1025, StonesChargeTheColumnAndSendTheWolfOffWhileABoardWithoutThemLeavesItAlone) {
    // The second reply raises both figures, to 40 and 900, on a board without stones. The checks
    // after the second spin can therefore tell a column left alone from one that took the new
    // values.
    answer("spin", {paidSpin(R"("engNum":25,"poolBet":500)", twoStones),
                    paidSpin(R"("engNum":40,"poolBet":900)", plainBoard)});
    game->wait(1s);
    EXPECT_EQ(wolf().playing(), "1025_wolf_stand");
    spinToResult();
    EXPECT_EQ(game->text("power_count"), "25");
    EXPECT_EQ(game->text("power_pool"), "500");
    // A count of 25 fills half the bar, so the column is full at 50, the count that the bonus
    // replies below carry.
    EXPECT_DOUBLE_EQ(barPercent(), 50);
    EXPECT_EQ(playing("1025_162501_anim").size(), 2u);
    EXPECT_EQ(wolf().playing(), "1025_wolf_disappear");
    settle();

    spin();
    EXPECT_EQ(wolf().playing(), "1025_wolf_appear") << "it comes back as the next spin starts";
    untilReelsRest();
    // Time for the wolf to go from appearing to standing, and for a charge to show if the plain
    // board had wrongly started one.
    game->wait(0.6s);
    EXPECT_EQ(game->text("power_count"), "25");
    EXPECT_EQ(game->text("power_pool"), "500");
    EXPECT_TRUE(playing("1025_162501_anim").empty());
    EXPECT_EQ(wolf().playing(), "1025_wolf_stand");
}

// The pads' "25" is black and flat on its plate, and a winning symbol's animation stands over its light frame
// and the side image.
TEST_F(Theme1025, ThePadsNumberIsBlackAndTheSymbolsPlayOverTheirFrames) {
    // Both pads' labels bear the same name, so the test walks all shown nodes; a lookup by name
    // could return only one of them.
    int numbers = 0;
    for (const Node* node : drive::shownNodes()) {
        const auto* number = dynamic_cast<const TtfLabel*>(node);
        if (!number || number->name() != "linenum_label") continue;
        ++numbers;
        EXPECT_EQ(number->text(), "25");
        EXPECT_EQ(number->style().color, Color::black());
        EXPECT_EQ(number->style().outline, 0);
    }
    EXPECT_EQ(numbers, 2);

    answer("spin",
           {paidSpin(R"("engNum":0,"poolBet":0)", plainBoard,
                     R"({"winTotal":50,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}]})")});
    spinToResult();
    game->until(
        "the line's turn", [] { return !playing("1025_material").empty(); }, 10s);
    // The names are gathered in the order of the shown nodes, which the checks take as drawing
    // order: a smaller index lies further beneath.
    std::vector<std::string> order;
    for (const Node* node : drive::shownNodes()) {
        if (const auto* armature = dynamic_cast<const Armature*>(node)) order.push_back(armature->file());
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) order.push_back(sprite->image().name);
    }
    const auto at = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
    EXPECT_LT(at("1025_public_anim"), at("1025_material"));
    EXPECT_LT(at("1025_sence_side.png"), at("1025_material"));
    // A name that is absent gets the list's size as its index, which would let both checks above
    // pass without the animation. This one proves that it was found.
    EXPECT_LT(at("1025_material"), std::ssize(order));
}

// From the middle of the whole stack, as far below or above the window as its part 2 lies.
TEST_F(Theme1025, TheStackedWildPlaysFromItsSecondPart) {
    // The middle of the second column: columns are 149 wide and start at 195, which gives 418.
    const double column2 = 195 + 1.5 * 149 - 0.5;
    // Cells are 140 high and part 2 is the stack's middle. With the whole stack in view it lies in
    // the middle cell, at y 313. With only part 3 in the bottom cell it lies one cell below the
    // window, at 33; with only part 1 in the top cell, one cell above, at 593. Each line crosses
    // column 2 at a cell where the wild is visible.
    const struct {
        const char* column;
        const char* line;
        double y;
    } cases[] = {
        {R"(["112501_3","112501_2","112501_1"])", "1_2,2_2,3_2,4_2,5_2", 105 + 1.5 * 140 - 2},
        {R"(["102505","102506","112501_3"])", "1_3,2_3,3_3,4_3,5_3", 105 - 0.5 * 140 - 2},
        {R"(["112501_1","102505","102506"])", "1_1,2_1,3_1,4_1,5_1", 105 + 3.5 * 140 - 2},
    };
    for (const auto& [column, line, y] : cases) {
        SCOPED_TRACE(line);
        const std::string board =
            fmt::format(R"([["102501","102501","102501"],{},["102501","102501","102501"],
            ["102502","102502","102502"],["102503","102503","102503"]])",
                        column);
        const std::string result =
            fmt::format(R"({{"winTotal":50,"spinWins":[{{"winLineWay":"{}","winLineNum":3}}]}})", line);
        answer("spin", {paidSpin(R"("engNum":0,"poolBet":0)", board, result)});
        spinToResult();
        game->until(
            "the line's turn", [] { return !playing("1025_wild_anim").empty(); }, 10s);
        // One effect for the stack, even in the first case, where three of its parts are on the
        // winning line.
        ASSERT_EQ(playing("1025_wild_anim").size(), 1u);
        const Vec2 at = playing("1025_wild_anim")[0]->position();
        EXPECT_DOUBLE_EQ(at.x, column2);
        EXPECT_DOUBLE_EQ(at.y, y);
    }
}

// No symbol wins them, so nothing dances: a pop-up announces the count won, and the batch is asked for, to
// the free spins' music, only as it is pressed or its countdown runs out.
TEST_F(Theme1025, FreeSpinsAreAnnouncedBeforeTheyBegin) {
    game->force("free");
    spin();
    game->until("1025_ui_btn_play", 10s);
    const std::string won = game->text("freeSpinCount");
    EXPECT_EQ(game->text("spin_left_label"), won + "/" + won);
    // Paid spins and batches go out under the same message id; act 4 marks a batch.
    const auto batches = [this] {
        return std::ranges::count_if(requests("spin"),
                                     [](const Json& request) { return request["act"] == 4; });
    };
    // Nothing is pressed, so the countdown alone must send the batch, between 6 and 6.6 seconds
    // after the button came up.
    game->wait(6s);
    EXPECT_EQ(batches(), 0);
    EXPECT_EQ(audio().music(), "1025_spin.mp3");
    game->wait(0.6s);
    EXPECT_EQ(batches(), 1);
    EXPECT_FALSE(drive::find("1025_ui_btn_play"));
    EXPECT_EQ(audio().music(), "1025_freespin.mp3");
    settle();
    expectAtRest();
}

// The power column's count and the pictures' numbers and prizes are plain text in the column's and the
// frames' sizes, white but for a touch of yellow.
TEST_F(Theme1025, TheCountAndThePicturesWordsArePlain) {
    const auto expectPlain = [this](const std::string& name, double size) {
        SCOPED_TRACE(name);
        const auto& label = dynamic_cast<const TtfLabel&>(game->node(name));
        EXPECT_EQ(label.style().size, size);
        EXPECT_EQ(label.style().color, Color::rgb(255, 255, 254));
        EXPECT_EQ(label.style().outline, 0);
        EXPECT_EQ(label.style().shadow, 0);
    };
    expectPlain("power_count", 15);
    EXPECT_EQ(dynamic_cast<const TtfLabel&>(game->node("power_count")).style().align, Align::left);
    EXPECT_EQ(game->node("power_count").scale(), (Vec2{0.8, 1}));

    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"engNum":50,"poolBet":900)", plainBoard)}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                    "result":{{"winTotleBet":300,"winPicType":3,"choosePics":[{{"picType":3,"picPos":1}}]}}}}}})",
                             balance + 300)}}});
    spinToResult();
    // The pictures' labels are read only after this press, which opens the hunt.
    tapWhenUp("1025_ui_btn_play");
    for (int picture = 1; picture <= 6; ++picture) {
        expectPlain(fmt::format("number_{}", picture), 15);
        expectPlain(fmt::format("prize_{}", picture), 20);
    }
    settle();
}

TEST_F(Theme1025, TheHuntTakesThePicksInTheServersOrderWhicheverBlasterFiresAndPaysOnce) {
    const int bet = scene().hud().bets.curBetNum();
    // Picture 3 wins 1,800: the others pay by their multipliers. A pick again and one of no picture are left
    // out.
    const std::string picks = R"([{"picType":3,"picPos":1},{"picType":6,"picPos":2},{"picType":3,"picPos":1},
        {"picType":9,"picPos":1},{"picType":3,"picPos":2},{"picType":3,"picPos":3},{"picType":3,"picPos":4},
        {"picType":3,"picPos":5}])";
    answerAll({{"spin", {paidSpin(R"("bigWin":1,"bonusGameWay":1,"engNum":50,"poolBet":900)", plainBoard)}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                    "result":{{"winTotleBet":1800,"winPicType":3,"choosePics":{}}}}}}})",
                             balance + 1800, picks)}}});
    spinToResult();
    game->wait(0.6s);
    EXPECT_EQ(drive::find("power_bar"), nullptr) << "the board is dark";
    EXPECT_EQ(drive::find("BigWinLayer"), nullptr) << "the hunt drops the spin's big win";

    tapWhenUp("1025_ui_btn_play");
    ASSERT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(requests("bonusGame")[0]["param"]["betNum"], bet);
    EXPECT_EQ(requests("bonusGame")[0]["mapId"], 1025);
    // The multipliers are 1, 3, 5, 2, 4 and 6. Picture 3 has 5 and wins 1,800, so one unit is 360
    // and picture 6, for example, shows 6 x 360 = 2,160.
    const char* prizes[] = {"360", "1,080", "1,800", "720", "1,440", "2,160"};
    for (int picture = 1; picture <= 6; ++picture)
        EXPECT_EQ(game->text(fmt::format("prize_{}", picture)), prizes[picture - 1]);

    game->wait(0.5s);
    game->tap("launcher_3");
    game->wait(0.3s);
    game->tap("launcher_1");  // while the first shot flies
    game->wait(1.5s);
    // The first shot has had 1.8 seconds in all, the same time that each later shot gets.
    EXPECT_EQ(drive::find("fragment_3_1"), nullptr);
    game->wait(1.2s);  // long enough for a second shot, had the tap in flight been kept
    EXPECT_NE(drive::find("fragment_6_2"), nullptr) << "a tap in flight fires nothing";
    // Five more shots, all from one blaster, use up the remaining picks.
    for (int shot = 2; shot <= 6; ++shot) {
        game->tap("launcher_2");
        game->wait(1.8s);
        if (shot != 2) continue;
        // The pick names the slab as well as the picture: slab 2 of picture 6 goes while slab 1
        // stays.
        EXPECT_EQ(drive::find("fragment_6_2"), nullptr);
        EXPECT_NE(drive::find("fragment_6_1"), nullptr);
    }

    game->until("1025_ui_btn_collect", 5s);
    // The pop-up's digits separate thousands with a colon, where the pictures' labels use a comma.
    EXPECT_EQ(game->text("totalwin"), "1:800");
    // The prize stands over the machine as it is: the screen has no backdrop of its own.
    for (const Node* node : popupShown()) {
        EXPECT_FALSE(dynamic_cast<const ColorBox*>(node)) << "a dim";
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        EXPECT_FALSE(sprite && sprite->image().name == "blackbg.png") << "a backdrop";
    }
    game->tap("1025_ui_btn_collect");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance + 1800);
    EXPECT_NE(drive::find("power_bar"), nullptr) << "the board has come back";
    // The hunt spends the charge: the spin's reply gave 50, and the column starts again from
    // nothing.
    EXPECT_EQ(game->text("power_count"), "0");
}

// A hostile list that names one slab ten thousand times takes it off once, and the hunt ends with the slabs.
TEST_F(Theme1025, ARepeatedPickIsShotOnce) {
    // Each copy ends in a comma, so the two picks added last also close the list.
    std::string picks = "[";
    for (int i = 0; i < 10'000; ++i) picks += R"({"picType":1,"picPos":1},)";
    picks += R"({"picType":1,"picPos":2},{"picType":1,"picPos":3}])";
    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"engNum":50,"poolBet":900)", plainBoard)}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                    "result":{{"winTotleBet":600,"winPicType":1,"choosePics":{}}}}}}})",
                             balance + 600, picks)}}});
    spinToResult();
    tapWhenUp("1025_ui_btn_play");
    game->wait(0.5s);
    // Three shots for three different slabs. Were the copies kept, the second and third shots
    // would go to slab 1 again and slab 3 would still stand.
    for (int shot = 1; shot <= 3; ++shot) {
        game->tap("launcher_1");
        game->wait(1.8s);
    }
    EXPECT_EQ(drive::find("fragment_1_3"), nullptr);
    game->until("1025_ui_btn_collect", 3s);
    game->tap("1025_ui_btn_collect");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance + 600);
}

// A list that the server left empty ends the hunt at the first shot, with its prize all the same.
TEST_F(Theme1025, AnEmptyHuntEndsAtTheFirstShot) {
    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"engNum":50,"poolBet":900)", plainBoard)}},
               {"bonusGame",
                {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
                    "result":{{"winTotleBet":600,"winPicType":1,"choosePics":[]}}}}}})",
                             balance + 600)}}});
    spinToResult();
    tapWhenUp("1025_ui_btn_play");
    // The shot is needed even with no picks, as it is what ends the hunt.
    tapWhenUp("launcher_1");
    game->until("1025_ui_btn_collect", 3s);
    EXPECT_EQ(game->text("totalwin"), "600");
    // The test does not press collect itself here; the prize must be in the balance once play has
    // settled.
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), balance + 600);
}

}  // namespace
}  // namespace glim::test
