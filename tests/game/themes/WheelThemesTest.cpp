// The prize wheels of the manor and the circus, and the circus's tall clown; the rainbow's and the fairies'
// wheel screens while their reply is on the way.
#include <cairo.h>

#include "app/layer/common/Wheel.h"
#include "platform/audio/Audio.h"
#include "server/slots/Rules.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

// Runs no theme by itself: a derived fixture or the test calls startIn(). The helpers work on
// whatever game is running, and sectors are counted from one in all of them.
struct WheelTheme : PlayTest {
    // The prizes in the order in which the disk's picture is drawn from them.
    static std::vector<Coins> paintedPrizes(int theme) {
        const Json rules = Json::parse(practice::rulesText(theme)).value();
        return rules["wheel"].map([](const Json& sector) { return sector["prize"].int64(); });
    }

    // As the player sees it.
    void expectDiskOn(int sector, int sectors) {
        // The angle comes from the nodes on show, not from the prize label, so a label that is
        // right over a disk that is wrong still fails.
        const double rotation = seen("disk").at(0)["rotation"].number();
        EXPECT_EQ(sectorUnderPointer(rotation, sectors), sector);
        // std::remainder gives the signed distance to the nearest multiple, so an angle a hair
        // below a full step passes as well as one a hair above. With nine sectors the step is 40
        // degrees: 79.9999999 yields about -0.0000001, where fmod would yield nearly 40.
        EXPECT_NEAR(std::remainder(rotation, 360.0 / sectors), 0, 1e-6);
    }

    // The sectors take their colours in turn, so the paint on screen tells which of them is under the
    // pointer. `spot`, from the hub, lies in that sector beside its prize.
    void expectPaintOf(int sector, Vec2 spot, const std::vector<int>& colors) {
        const std::filesystem::path file = folder.path() / "wheel.png";
        game->shot(file);
        cairo_surface_t* const shot = cairo_image_surface_create_from_png(file.c_str());
        const Vec2 point = game->node("disk").position() + spot;
        // Nodes measure y upwards from the bottom, while the rows of a cairo image run down from
        // the top.
        const int row = cairo_image_surface_get_height(shot) - static_cast<int>(point.y);
        const unsigned char* const pixel = cairo_image_surface_get_data(shot) +
                                           row * cairo_image_surface_get_stride(shot) +
                                           4 * static_cast<int>(point.x);
        // Cairo keeps a pixel as a 32-bit word in the machine's byte order, which puts blue first
        // on a little-endian one. The colour is copied here because `pixel` points into the
        // surface that the next line frees.
        const Color seen = Color::rgb(pixel[2], pixel[1], pixel[0]);
        cairo_surface_destroy(shot);

        // Shading and smoothing shift the painted colour a little, so the closest of the given
        // colours is taken instead of an exact match.
        const int nearest = std::ranges::min(colors, {}, [seen](int hex) {
            const Color color = Color::hex(hex);
            return std::hypot(color.r - seen.r, color.g - seen.g, color.b - seen.b);
        });
        // With three colours, sector 5 must show colors[4 % 3], the second. Sectors 2 and 8 share
        // that colour, so this check backs up expectDiskOn() and can't replace it.
        EXPECT_EQ(nearest, colors[(sector - 1) % colors.size()]);
    }

    // The scenario has to be forced before the spin whose outcome it decides.
    void triggerBonus(const std::string& scenario) {
        game->force(scenario);
        spin();
    }

    std::vector<std::string> shownImages() {
        std::vector<std::string> images;
        // The list keeps the tree's order and may hold repeats and empty strings, so callers
        // should ask whether it contains pictures, not compare it whole.
        for (const Json& node : drive::execute(*game, "tree")["nodes"].items())
            images.push_back(node["image"].text(""));
        return images;
    }

    void loseBonusReply() {
        // Replies with any other id pass through as the one frame they were. Call this before the
        // bonus is triggered, or the reply may already have gone out; the test then supplies its
        // own with sendRaw().
        game->server().filterReplies([](const std::string& id, const std::string& frame) {
            return id == "bonusGame" ? std::vector<std::string>() : std::vector{frame};
        });
    }
};

// The screen is built as the request goes, music and all, and waits without its spin button for the reply.
TEST_F(WheelTheme, TheWheelScreenOpensWithTheRequestAndItsButtonWithTheReply) {
    struct Row {
        int theme;
        std::string play, spin, still;
        std::vector<std::string> pictures;
        std::size_t lights;           // over the wheel
        int buttonDepth, stillDepth;  // the spin button's in the wheel's screen, and the picture's after it
    };
    const Row rows[] = {
        {1019,
         "1019_ui_btn_play",
         "1019_ui_btn_spin",
         "1019_turntable_ui_but_collect_up.png",
         {"blackbg.png", "1019_turntable_bg.jpg", "1019_turntable_wheel_2.png", "1019_turntable_wheel_1.png",
          "1019_turntable_win.png", "1019_turntable_wheel_3.png", "1019_turntable_wheel_4.png",
          "1019_turntable_wheel_5.png", "1019_turntable_wheel_6.png"},
         0,
         12,
         0},
        {1021,
         "1021_ui_btn_play",
         "1021_ui_btn_spin",
         "1021_ui_but_spin_up.png",
         {"blackbg.png", "1021_turntable.png", "1021_turntable_info.png", "1021_turntable_front.png"},
         1,
         2,
         12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theme);
        // Each theme starts on an empty data folder, so nothing saved by the first row reaches the
        // second. The option must be set before startIn().
        TempDir fresh;
        options.dataDir = fresh.path();
        startIn(row.theme);
        loseBonusReply();
        triggerBonus("bonus");
        tapWhenUp(row.play);
        game->wait(1s);
        // The request must already be out, and only once, for the checks below to describe the
        // wait for its reply.
        ASSERT_EQ(requests("bonusGame").size(), 1u);
        EXPECT_THAT(shownImages(), testing::IsSupersetOf(row.pictures));
        EXPECT_EQ(audio().music(), fmt::format("{}_bonus_bj.mp3", row.theme));
        EXPECT_FALSE(drive::find(row.spin));
        EXPECT_EQ(playing(fmt::format("{}_turntable_anim", row.theme)).size(), row.lights);

        // Braces of the JSON are doubled for fmt, and the single pair takes the server's present
        // balance, so the reply leaves the coins as they are. The total is three times betNum: 3 x
        // 500 = 1500.
        game->server().sendRaw(fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{
            "coin":{},"bigWin":0,"result":{{"winTotleBet":1500,"winBonusAward":{{"betNum":500,"index":3}}}}}}}}#)",
                                           game->server().coins()));
        game->until(row.spin, 2s);
        const Node* button = drive::find(row.spin);
        // Depth orders a node among its siblings only. The climb therefore stops at the ancestor
        // that sits directly in BonusGameLayer, whose depth can be compared with the screen's
        // other parts.
        while (button->parent() && drive::className(*button->parent()) != "BonusGameLayer")
            button = button->parent();
        EXPECT_EQ(button->depth(), row.buttonDepth);
        tapWhenUp(row.spin);
        // The tapped button gives way to a still picture, which is looked up by its own name and
        // may lie at another depth: 12 and then 0 in theme 1019, 2 and then 12 in theme 1021.
        game->wait(0.1s);
        EXPECT_EQ(game->node(row.still).depth(), row.stillDepth);
        settle();
        expectAtRest();
        // The game is a member and would outlive `fresh`, so it is ended here, before its data
        // folder is removed at the end of the pass.
        game.reset();
    }
}

struct Theme1007 : WheelTheme {
    // The frame length has to be in the options before startIn() launches the game; an empty one
    // is passed on as it is.
    explicit Theme1007(std::optional<Seconds> frame = {}) {
        options.frame = frame;
        startIn(1007);
    }

    void turnTheWheel() {
        tapWhenUp("slot_ui_spin_btn");
        // The label reads "0" until the prize is known, so any other text ends the wait. A prize
        // of zero would never end it.
        game->until("the prize", [&] { return game->text("openNumLabel") != "0"; });
    }
};

TEST_F(Theme1007, TheWheelRestsOnThePrizeThatIsPaid) {
    for (int sector = 0; const Coins prize : paintedPrizes(1007)) {
        // The increment inside the trace is what moves the count on: the first prize belongs to
        // "sector-1".
        SCOPED_TRACE(++sector);
        triggerBonus(fmt::format("sector-{}", sector));
        tapWhenUp("1007_ui_btn_play");
        turnTheWheel();
        expectDiskOn(sector, 9);
        // The spot lies about 17 degrees off the upright, within the 20 degrees that half of a
        // ninth of the disk spans. Three colours go into nine sectors evenly, so the turn of
        // colours has no break between the last sector and the first.
        expectPaintOf(sector, {33, 106}, {0xb0143a, 0x38207a, 0x7a1a90});
        EXPECT_EQ(game->text("openNumLabel"), atlasText(prize));

        game->until("bonusWin");
        EXPECT_EQ(game->text("baseScore"), atlasText(prize));
        // The wheel's prize is a multiple of the bet, which is read from the screen: a prize of 20
        // at a bet of 3 must show as 60.
        EXPECT_EQ(game->text("bonusWin"), atlasText(prize * std::stoi(game->text("bet"))));
        settle();
    }
}

// The wheel steps per frame, and so does the count-up of the win.
struct Theme1007AtThirtyFrames : Theme1007 {
    Theme1007AtThirtyFrames() : Theme1007(1.0s / 30) {}
};

TEST_F(Theme1007AtThirtyFrames, TheWheelStillRestsOnThePrizeThatIsPaid) {
    const std::vector<Coins> prizes = paintedPrizes(1007);
    for (const int sector : {2, 9}) {
        SCOPED_TRACE(sector);
        triggerBonus(fmt::format("sector-{}", sector));
        tapWhenUp("1007_ui_btn_play");
        turnTheWheel();
        expectDiskOn(sector, 9);
        // Sectors count from one and the vector from zero, so sector 9 reads prizes.at(8).
        EXPECT_EQ(game->text("openNumLabel"), atlasText(prizes.at(sector - 1)));
        game->until("bonusWin");
        EXPECT_EQ(game->text("bonusWin"), atlasText(prizes.at(sector - 1) * std::stoi(game->text("bet"))));
        settle();
    }
}

TEST_F(Theme1007, TheWheelWaitsForALateReplyAndCountsOnRoundAnIndexOffIt) {
    loseBonusReply();
    triggerBonus("bonus");
    game->until("PopupCountdown");
    EXPECT_EQ(audio().timesPlayed("1007_bonus.mp3"), 3);
    // Unlike themes 1019 and 1021, this one shows no part of its wheel before the reply, however
    // long that takes.
    game->wait(8s);
    EXPECT_FALSE(drive::find("1007_ui_btn_play"));
    EXPECT_FALSE(drive::find("disk"));

    // The index lies far beyond the nine sectors and is counted round them: 900000003 % 9 = 3,
    // hence the third sector below.
    game->server().sendRaw(R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":0,
        "result":{"winTotleBet":2997,"winBonusAward":{"betNum":999,"index":900000003}}}}#)");
    // No tap on the play button comes first here, as it does in the tests above: after so long a
    // wait the wheel opens with the reply.
    turnTheWheel();
    expectDiskOn(3, 9);
    game->until("bonusWin");
    EXPECT_EQ(audio().timesPlayed("1007_bf.mp3"), 3);
    settle();
    // The reply's coin is the balance with the win already in it, so 2997 must not be added on
    // top.
    EXPECT_EQ(scene().counters().shownCoins(), 200'000);
}

TEST_F(Theme1007, ABigWinCancelsTheBonusOfItsSpin) {
    triggerBonus("bonus-with-big");
    // Waiting for the glow proves that the bonus did land on the reels, without which the missing
    // request would mean nothing.
    game->until("the glow on the fourth reel", [] { return !playing("1007_160701_anim").empty(); });
    game->until("bigwinNum");
    settle();
    // Checked after settle(), so that a request sent late, once the big win is over, would be
    // caught too.
    EXPECT_THAT(requests("bonusGame"), testing::IsEmpty());
}

struct Theme1010 : WheelTheme {
    Theme1010() { startIn(1010); }

    // Two screens stand before the wheel, each with its own button; the prize appears only after
    // the second.
    void startTheWheel() {
        tapWhenUp("enter_btn");
        tapWhenUp("start_btn");
    }
};

TEST_F(Theme1010, TheWheelRestsOnThePrizeThatIsPaid) {
    for (int sector = 0; const Coins prize : paintedPrizes(1010)) {
        SCOPED_TRACE(++sector);
        triggerBonus(fmt::format("sector-{}", sector));
        startTheWheel();
        game->until("coinlabel");
        expectDiskOn(sector, 10);
        // Here the spot is about 14 degrees off the upright, and half of a tenth of the disk spans
        // 18. Five colours fit ten sectors without a break.
        expectPaintOf(sector, {21, 82}, {0xee2f3c, 0x2492f5, 0xff8a1c, 0x8a3df0, 0x3fc81e});
        EXPECT_EQ(game->text("coinlabel"), std::to_string(prize));

        game->until("totalwin");
        EXPECT_EQ(game->text("totalwin"), std::to_string(prize * std::stoi(game->text("betnum"))));
        settle();
    }
}

TEST_F(Theme1010, AnEarlyStartWaitsForTheReplyAndTheFirstSectorWithThePrizeWins) {
    loseBonusReply();
    triggerBonus("bonus");
    startTheWheel();
    game->wait(2s);
    // The start has been tapped, yet the disk must not move while the prize is unknown.
    EXPECT_EQ(game->node("disk").rotation(), 0);

    // The awarded 7 stands fourth and seventh among the awards, which leaves two sectors to choose
    // from.
    game->server().sendRaw(R"({"msgid":"bonusGame","statusCode":0,"act":3,"param":{"coin":200000,"bigWin":2,
        "result":[{"winAward":{"betNum":7},"winTotal":21,"awards":[{"betNum":1},{"betNum":2},{"betNum":3},
        {"betNum":7},{"betNum":5},{"betNum":6},{"betNum":7},{"betNum":8},{"betNum":9},{"betNum":10}]}]}}#)");
    game->until("coinlabel");
    // Nine full turns, 9 x 360 = 3240, and then 360 - 3 x 36 = 252 to bring up the fourth sector.
    // The seventh would have needed 144.
    EXPECT_EQ(game->node("disk").rotation(), 3240 + 252);
    tapWhenUp("close_btn");
    game->wait(0.1s);
    // The reply carried a bigWin of 2, and a celebration of it would keep the scene busy after the
    // end screen closes.
    EXPECT_TRUE(scene().idle()) << "the wheel has no big win of its own";
}

TEST_F(Theme1010, TheEndScreenClosesItselfOnlyWhileAutoSpinsRemain) {
    for (const int spins : {1, 3}) {
        game->force("bonus");
        startAutoSpins(10);
        // The run starts with ten spins and the count is then overwritten, so that the end screen
        // finds 1 or 3.
        scene().hud().setAutoSpins(spins);
        startTheWheel();
        game->until("collect_btn");
        game->wait(3.1s);
        // A count of 1 is treated as nothing left: the button stays for the player, while with 3
        // the screen has gone by now.
        EXPECT_EQ(drive::find("collect_btn") != nullptr, spins == 1);
        settle();
    }
}

TEST_F(Theme1010, TheSidePanelsLeaveForTheWholeWheel) {
    // The panel must have been there first, or its absence during the wheel would prove nothing.
    game->until("RankSlider");
    triggerBonus("bonus");
    game->until("enter_btn");
    EXPECT_FALSE(drive::find("RankSlider"));
    startTheWheel();
    game->until("collect_btn");
    EXPECT_FALSE(drive::find("RankSlider"));
    settle();
    EXPECT_TRUE(drive::find("RankSlider"));
}

TEST_F(Theme1010, EachClownDancesAtHisOwnHeight) {
    // A short clown under a taller one, one cut by the bottom edge, and one cut by the top.
    answer("spin",
           {R"({"msgid":"spin","statusCode":0,"act":2,"param":{"coin":5000,"exp":1,"level":1,"needExp":9,
        "board":[["101009_3","101009_2","101009_1","101009_1"],["101001","101001","101009_4","101009_3"],
                 ["101009_2","101009_1","101002","101002"],["101003","101003","101003","101003"],
                 ["101004","101004","101004","101004"],["101005","101005","101005","101005"]],
        "spinResult":{"winTotal":90,"spinWins":[{"winLineWay":"1_4,2_4,3_2,4_1,5_1,6_1","winLineNum":3}]}}})"});
    spin();
    std::map<std::string, Vec2> dancing;
    // The condition gathers while it polls and ends with the first frame that has a dancer, so all
    // the clowns must begin in the same frame.
    game->until("the dance", [&] {
        for (const Node* node : drive::shownNodes()) {
            const auto* effect = dynamic_cast<const Armature*>(node);
            if (effect && effect->file().starts_with("1010_element_anim"))
                dancing[effect->playing()] = effect->position() - screenCenter();
        }
        return !dancing.empty();
    });
    using testing::Pair;
    // Reels are 140 apart and rows 114, with row 1 at 167 and row 4 at -175. A clown is centred on
    // his full height, seen or not: two cells in rows 1 and 2 give (167 + 53) / 2 = 110, and four
    // from row 3 down to an unseen row 6 give (-61 - 403) / 2 = -232. The map sorts by name, which
    // fixes the order here.
    EXPECT_THAT(dancing, testing::ElementsAre(Pair("1010_101009_1_anim_active", Vec2{-350, -175}),
                                              Pair("1010_101009_2_anim_active", Vec2{-70, 110}),
                                              Pair("1010_101009_4_anim_active", Vec2{-210, -232})));
}

}  // namespace
}  // namespace glim::test
