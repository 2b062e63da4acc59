/*
 * Checks the tournament panel beside the reels and the pages behind it by pushing server messages
 * and reading what is drawn. The fixture starts theme 1001 and mutes the server's own answers for
 * the ranking, prize and list pages, so the rows on show are those that a test has pushed.
 * pushRanking supplies a complete default ranking of which a test changes single fields. The last
 * two tests use the plain ContestTest fixture instead, because they choose the screen size before
 * the game starts.
 */
#include "platform/gfx/Texture.h"
#include "platform/ui/ScrollList.h"
#include "tests/game/contests/ContestTest.h"

namespace glim::test {
namespace {

class RankPanelTest : public ContestTest {
protected:
    void SetUp() override {
        startIn(1001);
        mute({"theme_1001", "RankAllPrizes", "MSGID_QuerryTop3", "QuerryRankList"});
    }

    // Six rows: the top three, and places 7 to 9.
    void pushRanking(std::initializer_list<Json::Member> changes) {
        // Each change replaces a whole top-level field, so a new nextRanks drops all three of its
        // default rows.
        Json ranking = *Json::parse(R"({
            "ranks": [{"rank":1,"betNum":1500000,"picture":"http://127.0.0.1:1/gone.png"},
                      {"rank":2,"betNum":999999}, {"rank":3,"betNum":1000}],
            "nextRanks": [{"rank":7,"betNum":999}, {"rank":8,"betNum":600}, {"rank":9,"betNum":0}],
            "meRank":8, "awardNum":10, "rankNum":40, "meBet":600, "poolBet":500, "leftTime":360000})");
        for (const auto& [key, value] : changes) ranking.set(key, value);
        push("theme_1001", ranking.dump());
    }
};

TEST_F(RankPanelTest, ShowsThePlayersPageAndPlace) {
    pushRanking({});
    // Scores are cut, not rounded: 999999 becomes 999K. Below 1000 they are written in full.
    EXPECT_EQ(texts("score_label"), (Texts{"1.50M", "999K", "1K", "999", "600", "0"}));
    // Index 4 is the fifth row, place 8, which is the player's own by meRank.
    EXPECT_EQ(all("bgsprite")[4]->tint(), Color::rgb(255, 62, 30));
    // Three rows of 90 are scrolled away, so the player's row, the fifth, stands second from the
    // top.
    EXPECT_EQ(drive::find<ScrollList>()->offset(), 270);
    EXPECT_EQ(game->text("prize_label"), "0.50K");
    // 360000 seconds are 100 hours, and the hours run on past 24.
    EXPECT_EQ(game->text("time_label"), "100:00:00");

    pushRanking({{"meRank", 3}});
    EXPECT_EQ(drive::find<ScrollList>()->offset(), 0);
    push("theme_1001", R"({"ranks":[]})");
    push("theme_1001", R"({"ranks":[{"rank":"first"}]})");
    // An empty ranking and one whose rank is not a number both leave the six rows standing.
    EXPECT_EQ(texts("score_label").size(), 6);

    press("back_btn");
    EXPECT_FALSE(drive::find("ranklayer"));
    struct Case {
        int meRank, rankNum;
        Coins meBet;
        double bar, head;
        const char* score;
    };
    // The bar is awardNum to rankNum on a height of 400: 10 of 40 gives 100, 10 of 1 stops at 400,
    // and a rankNum of 0 fills it too. The head stands at 320 for place 8 of 40, that is 32/40 of
    // 400, and at the very top for the first place. The score changes from K to M only at a
    // thousand million.
    for (const Case& each : {Case{8, 40, 600, 100, 320, "0K"}, Case{1, 1, 999'999'999, 400, 400, "999999K"},
                             Case{5, 0, 1'000'000'000, 400, 0, "1000M"}}) {
        pushRanking({{"meRank", each.meRank}, {"rankNum", each.rankNum}, {"meBet", each.meBet}});
        EXPECT_DOUBLE_EQ(game->node("playerbar").size().height, each.bar);
        EXPECT_DOUBLE_EQ(game->node("player_head_layer").position().y, each.head);
        EXPECT_EQ(game->text("facelabel"), each.score);
    }
}

// A place of five digits must be drawn about as tall as one of a single digit, not squeezed into the tag.
TEST_F(RankPanelTest, AFiveDigitPlaceStaysReadable) {
    pushRanking({{"nextRanks", *Json::parse(R"([{"rank":7,"betNum":9}, {"rank":15000,"betNum":8}])")},
                 {"meRank", 1}});
    const auto height = [](std::string_view place) {
        for (const Label* label : all<Label>("rank_label"))
            if (label->text() == place) return label->screenBox().size.height;
        // A missing row has to fail by itself, since there is no height to compare.
        throw std::runtime_error(fmt::format("no place {}", place));
    };
    EXPECT_GE(height("15000"), 0.85 * height("7"));
}

TEST_F(RankPanelTest, APushOfThousandsOfRowsBuildsOnlyThoseNearTheWindow) {
    constexpr int places = 15'000, me = 7'502;
    std::string rows;
    // With the three rows in ranks, places 4 to 15000 make up exactly 15000 rows.
    for (int place = 4; place <= places; ++place)
        rows += fmt::format(R"({{"rank":{},"betNum":{}}},)", place, place);
    // JSON allows no comma after the last row.
    rows.pop_back();
    const auto began = std::chrono::steady_clock::now();
    push("theme_1001",
         fmt::format(R"({{"ranks":[{{"rank":1,"betNum":1}},{{"rank":2,"betNum":2}},{{"rank":3,"betNum":3}}],
                                       "nextRanks":[{}],"meRank":{},"awardNum":10,"rankNum":{},"meBet":0,
                                       "poolBet":0,"leftTime":60}})",
                     rows, me, places));
    // This is real time, unlike the game's own clock that wait moves, and it covers the parsing as
    // well as the building of the rows.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    auto& list = *drive::find<ScrollList>();
    EXPECT_EQ(list.rowCount(), places);
    EXPECT_LE(list.items().size(), 10u);
    // The rows built still begin at place 1, so the test itself has to scroll to the player.
    EXPECT_EQ(texts("rank_label").front(), "1");

    // Place 7502 has index 7501; scrolling by 7500 rows puts 7501 at the top and the player
    // second. Place 7500 is then just out of the window but still built.
    list.scrollTo((me - 2) * 90);
    // The rows near the new offset are looked for only after a frame has passed.
    game->frame();
    EXPECT_LE(list.items().size(), 10u);
    const Texts shown = texts("rank_label");
    EXPECT_THAT(shown, testing::Contains("7500"));
    EXPECT_THAT(shown, testing::Not(testing::Contains("1")));
    // Labels and row backgrounds come in the same order, so the position of the label also finds
    // the background.
    const auto own = std::ranges::find(shown, std::to_string(me)) - shown.begin();
    EXPECT_EQ(all("bgsprite").at(own)->tint(), Color::rgb(255, 62, 30));
    // The neighbours share one tint, so the player's colour has not spread to a row beside it.
    EXPECT_EQ(all("bgsprite").at(own + 1)->tint(), all("bgsprite").at(own - 1)->tint());

    // Dragging upwards by 400 moves on by more than four rows, and the two seconds let the list
    // glide to a stop.
    game->drag(list.screenBox().center(), list.screenBox().center() + Vec2{0, 400});
    game->wait(2s);
    EXPECT_LE(list.items().size(), 10u);
    EXPECT_THAT(texts("rank_label"), testing::Contains("7510"));
}

TEST_F(RankPanelTest, TheLastPushSetsTheEndWhichComesEvenWhileHidden) {
    pushRanking({{"leftTime", 2}});
    scene().showSidePanels(false);
    pushRanking({{"leftTime", 5}});
    // The first push would have ended the tournament after 2 seconds; at 4.5 nothing has come, so
    // the 5 seconds of the second push count.
    game->wait(4.5s);
    EXPECT_FALSE(drive::find("RankSlider"));
    EXPECT_FALSE(drive::find("RankOverLayer"));

    // The end is announced although the side panels are hidden.
    game->until("RankOverLayer", 1s);
    settle();
    scene().showSidePanels(true);
    pushRanking({{"leftTime", 1}});
    game->wait(2s);
    EXPECT_FALSE(drive::find("RankSlider"));
    expectAtRest();
}

TEST_F(RankPanelTest, PrizeTableFollowsItsFirstEntryAndIsAskedForOnce) {
    press("more_btn");
    press("sub1_btn1");
    // Two presses, one request: while an answer is awaited, no second one is sent.
    EXPECT_EQ(requests("RankAllPrizes").size(), 1);
    push("RankAllPrizes", R"({"rankAward":[{"rank":2,"award":1000000}, {"rank":"4-10","award":1500,"score":9},
                                           {"rank":"11-20","award":950}]})");
    EXPECT_EQ(texts("prizename_label"), (Texts{"#2", "#4 - #10", "#11-20"}));
    EXPECT_EQ(texts("prizecoin_label"), (Texts{"1.0M", "1.5K", "950"}));
    // The first entry has no score, so the table has no column of points, not even for the 9 of
    // the second entry.
    EXPECT_EQ(texts("prizepoint_label"), Texts{});

    press("sub1_btn1");
    EXPECT_EQ(texts("prizename_label"), Texts{});
    push("RankAllPrizes", R"({"rankAward":[{"rank":1,"award":5,"score":1200}, {"rank":2,"award":4}]})");
    // Now the first entry has a score, and the second, which lacks one, is given a 0.
    EXPECT_EQ(texts("prizepoint_label"), (Texts{"1.2K", "0"}));

    press("sub1_btn1");
    // This request gets no answer. After 15 seconds it no longer blocks the next press, which
    // sends the fourth request.
    game->wait(15s);
    press("sub1_btn1");
    EXPECT_EQ(requests("RankAllPrizes").size(), 4) << "a lost reply must not close the page for good";
}

TEST_F(RankPanelTest, TopThreeCopesWithOddPlayers) {
    press("more_btn");
    press("sub1_btn2");
    push("MSGID_QuerryTop3",
         fmt::format(R"({{"topRank":[{{"betNum":1,"award":12345,"score":7,"vipLevel":99,"name":"Дарья 王{}"}},
                                     {{"betNum":2000,"award":5,"picture":"nowhere"}}]}})",
                     std::string(300, 'W')));
    // The picture is not examined; taking it makes the overlong name pass through real drawing.
    game->shot(folder.path() / "drawn.png");
    const auto names = all<Label>("top3_namelabel");
    ASSERT_EQ(names.size(), 2);
    EXPECT_LE(names[0]->size().width, 260);
    EXPECT_EQ(names[1]->text(), "Top 2");
    // The second player has no vipLevel, and the name stands 20 further left than that of the
    // first.
    EXPECT_EQ(names[1]->position().x, names[0]->position().x - 20);
    EXPECT_EQ(texts("top3_prize_label"), (Texts{"PRIZE: 12.3K", "PRIZE: 5"}));
    EXPECT_EQ(texts("top3_point_label"), Texts{"POINT:7"});

    press("sub2_btn2");
    push("MSGID_QuerryTop3", "{}");
    // An answer without topRank leaves no names standing from the other page.
    EXPECT_EQ(texts("top3_namelabel"), Texts{});
}

TEST_F(RankPanelTest, DraggingThePanelDoesNotSpin) {
    game->wait(0.5s);
    for (const char* part : {"ranklayer", "prize_label"}) {
        const Vec2 start = game->node(part).screenBox().center();
        game->drag(start, start - Vec2{0, 100});
    }
    // A drag that reached the reels through the panel could count as a swipe and start a spin.
    EXPECT_THAT(requests("spin"), testing::IsEmpty());
}

TEST_F(RankPanelTest, OnlyATournamentForPointsIsAnnouncedAndNeverInAFeature) {
    // The first two are not for points, and the third names no theme.
    for (const char* status : {R"({"mapId":1007})", R"({"isScore":0,"mapId":1007})", R"({"isScore":1})"})
        push("status_", status);
    EXPECT_FALSE(drive::find("RankOverLayer"));

    push("status_", R"({"isScore":1,"mapId":1007})");
    EXPECT_THAT(game->text("msg_label"), testing::StartsWith("Points Tournament has already begun!"));
    EXPECT_EQ(pictures("theme_img"), Texts{"jpcover_1007.jpg"});
    settle();

    game->force("free");
    spin();
    game->until("free_spin_layer");
    push("status_", R"({"isScore":1,"mapId":1007})");
    EXPECT_FALSE(drive::find("RankOverLayer"));
}

// Tournaments for points begin on the hall's clock, each showing its theme's cover once in a long while: the
// notice takes the cover with it, so that a long sitting does not gather every theme's.
TEST_F(RankPanelTest, ANoticeOfPointsTakesItsCoverWithIt) {
    std::size_t before = 0;
    for (const int theme : {1007, 1010, 1002}) {
        SCOPED_TRACE(theme);
        push("status_", fmt::format(R"({{"isScore":1,"mapId":{}}})", theme));
        EXPECT_EQ(pictures("theme_img"), Texts{fmt::format("jpcover_{}.jpg", theme)});
        game->tap("close_btn");
        game->wait(0.5s);
        // The first notice leaves the window's own pictures, which stay for the next one.
        if (theme != 1007) {
            // Memory is compared with the previous notice, not with the start, so each cover that
            // stays behind counts against the limit.
            EXPECT_LT(Texture::totalBytes(), before + 100'000);
        }
        before = Texture::totalBytes();
    }
}

TEST_F(ContestTest, ThePanelLeavesTheReelsFreeOnATablet) {
    options.pixels = {1024, 768};
    startIn(1001);
    game->wait(0.5s);
    // The node's own lower right corner is carried to the screen, so scaled parents are taken into
    // account.
    const auto rightEdge = [](const Node& node) { return node.toScreen()(Vec2{node.size().width, 0}).x; };
    EXPECT_LE(rightEdge(game->node("slider_frame")), screenCenter().x - 418);
}

// The panel lies above the machine, so each pad's number must stand clear of every plate of it.
TEST_F(ContestTest, ThePanelLeavesTheLeftLinePadInSight) {
    for (const Size pixels : {Size{1136, 640}, Size{1024, 768}}) {
        options.pixels = pixels;
        start();
        for (const int theme : {1001, 1002, 1003, 1007, 1010}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", theme, pixels.width, pixels.height));
            drive::enter(*game, theme);
            game->until("ranklayer");
            const Rect number = all("linenum_label").at(0)->screenBox();
            // The pad is picked by its index, so its side is checked before the overlap means
            // anything.
            ASSERT_LT(number.center().x, screenCenter().x) << "the left pad's";
            for (const auto& plate : game->node("slider_frame").children())
                EXPECT_TRUE(number.intersection(plate->screenBox()).empty());
        }
    }
}

}  // namespace
}  // namespace glim::test
