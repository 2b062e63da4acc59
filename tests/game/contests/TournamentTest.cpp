/*
 * Follows tournaments outside the ranking itself: the list and the history in the lobby, the
 * switch to another theme from the panel, and the inbox where awards are collected. Most tests
 * open a page, mute the server's own answer and push one of their own, because the order and the
 * moment of arrival are what they examine. The first test instead plays a whole tournament against
 * the practice server, from joining to the collected award.
 */
#include "platform/ui/ScrollList.h"
#include "tests/game/contests/ContestTest.h"

namespace glim::test {
namespace {

using TournamentTest = ContestTest;

// The keys are a string, a number and an object, because the game has to send each back just as it
// came.
constexpr std::string_view threeAwards = R"({"inbox":[{"gpk":"a","mapId":1001,"awardCoin":1500},
    {"gpk":7,"mapId":1003,"awardCoin":800,"awardScore":2000}, {"gpk":{"k":1},"mapId":1007,"awardCoin":1}]})";

TEST_F(TournamentTest, FromThePanelToTheAwardInTheInbox) {
    startInLobby();
    EXPECT_FALSE(drive::find("mailnum_label"));
    press("tour_btn");
    tapRow("join_btn", 0);
    game->until("RankSlider");
    settle();
    game->force("lose");
    spin();
    settle();

    game->force("tournament-end");
    game->until("RankOverLayer", 2s);
    game->wait(0.5s);
    game->tap("history_btn");
    game->until("h_cup");
    EXPECT_EQ(pictures("h_cup"), Texts{"icon_cup_1.png"});
    // The cover is that of theme 1003, the one joined through the first row.
    EXPECT_EQ(pictures("h_headimg"), Texts{"jpcover_1003.jpg"});
    settle();
    EXPECT_EQ(game->text("mailnum_label"), "1");

    const Coins before = game->server().coins();
    press("mail_btn");
    press("collect_btn");
    const Coins after = game->server().coins();
    EXPECT_GT(after, before);
    // The single award has already been collected, so collecting everything must not pay it again.
    press("collectall_btn");
    press("close_btn");
    EXPECT_EQ(game->server().coins(), after);
    EXPECT_EQ(amount("totalcoin_label"), after);
    EXPECT_FALSE(drive::find("mailnum_label"));
}

TEST_F(TournamentTest, ALongListBuildsItsRowsAsTheyComeNearAndTheyCountFromTheReply) {
    constexpr int count = 3'000;
    std::string rows;
    // The rankNum of each row is its index, so the population label tells which row has been
    // built.
    for (int index = 0; index < count; ++index)
        rows += fmt::format(R"({{"mapId":1001,"rankNum":{},"leftTime":3600,"totalTime":7200}},)", index);
    rows.pop_back();
    startInLobby();
    mute({"QuerryRankList"});
    press("tour_btn");
    push("QuerryRankList", fmt::format(R"({{"rankArr":[{}]}})", rows));
    auto& list = *drive::find<ScrollList>();
    EXPECT_EQ(list.rowCount(), count);
    EXPECT_LE(list.items().size(), 12u);

    game->wait(10.5s);
    // Rows are 110 high, which brings row 1500 to the top.
    list.scrollTo(1'500 * 110);
    game->frame();
    EXPECT_LE(list.items().size(), 12u);
    EXPECT_THAT(texts("t_population_label"), testing::Contains("1500"));
    // These rows are built only now, yet ten seconds are already gone from their 3600: the time
    // runs from the reply, not from the building of the row.
    EXPECT_THAT(texts("t_time_label"), testing::Each("00:59:50"));
    game->wait(0.5s);
    EXPECT_THAT(texts("t_time_label"), testing::Each("00:59:49"));
}

TEST_F(TournamentTest, RowsCountDownAndAReplyFillsOnlyItsOwnTab) {
    constexpr std::string_view running = R"({"rankArr":[
        {"mapId":1001,"rankScore":1500,"poolBet":500,"leftTime":600,"totalTime":7200,"rankNum":12},
        {"mapId":1003,"poolBet":1000000,"leftTime":3600,"totalTime":7200},
        {"mapId":1007,"leftTime":2,"totalTime":2}, {"mapId":1010,"leftTime":9,"totalTime":0}]})";
    const auto barWidths = [] {
        return each<Node>("t_progress", [](Node& bar) { return bar.size().width; });
    };
    startInLobby();
    mute({"QuerryRankList", "QuerryRankHistory"});
    press("tour_btn");
    press("a_tournment_btn");
    EXPECT_EQ(requests("QuerryRankList").size(), 1);
    push("QuerryRankList", running);
    // A missing poolBet is written as 0.0K.
    EXPECT_EQ(texts("t_numlabel"), (Texts{"0.5K", "1.0M", "0.0K", "0.0K"}));
    EXPECT_EQ(texts("t_pointlabel"), Texts{"1,500"});
    // The full width is 220. Half of the time left gives 110, all of it 220; 600 of 7200 would be
    // about 18, but the bar is drawn 33 wide. The fourth row has a totalTime of 0 and no bar.
    EXPECT_THAT(barWidths(), ElementsAre(33, 110, 220));
    game->wait(3s);
    EXPECT_EQ(texts("t_time_label"), (Texts{"00:09:57", "00:59:57", "00:00:00", "00:00:06"}));
    // The third row has run out after 2 seconds and lost its bar.
    EXPECT_EQ(barWidths().size(), 2);

    press("a_tournment_btn");
    press("a_history_btn");
    push("QuerryRankHistory",
         R"({"recordArr":[{"date":"昨日","mapId":1001,"rank":2}, {"mapId":1003,"rank":40}]})");
    // The list's answer arrives while the history is open and must not replace its rows.
    push("QuerryRankList", running);
    EXPECT_EQ(texts("date_label"), (Texts{"昨日", ""}));
    EXPECT_EQ(pictures("h_cup").at(0), "icon_cup_2.png");
    press("b_tournament_btn");
    push("QuerryRankList", "{}");
    EXPECT_FALSE(drive::find("join_btn") || drive::find("date_label"));
}

TEST_F(TournamentTest, ALockedThemeIsRefusedInTheLobbyAndInThePanel) {
    // The option has to be set before the game starts.
    options.unlockAll = false;
    startInLobby();
    press("tour_btn");
    tapRow("join_btn", 2);
    EXPECT_EQ(game->text("caption_label"), "Theme Locked!");
    drive::enter(*game, 1003);

    game->until("more_btn");
    game->wait(0.3s);
    press("more_btn");
    press("sub1_btn3");
    tapRow("entergame_btn", 2);
    EXPECT_EQ(game->text("caption_label"), "Theme Locked!");
    EXPECT_FALSE(drive::reachable(game->node("btn_spin")));
}

TEST_F(TournamentTest, ThePanelSwitchesToAnotherThemeWithoutItsJackpot) {
    start();
    drive::enter(*game, 1003);
    game->until("more_btn");
    game->wait(0.3s);
    press("more_btn");
    press("sub1_btn3");
    // The row is tapped by its index, so the theme in it is checked first.
    ASSERT_EQ(pictures("switch_cover").at(2), "jpcover_1001.jpg");
    tapRow("entergame_btn", 2);
    // The play scene is asked for first, because there may be none during the switch and scene()
    // needs one.
    game->until("theme 1001",
                [] { return drive::playScene() && scene().curTheme() == 1001 && scene().idle(); });
    EXPECT_FALSE(drive::find("JackpotTitle"));
}

TEST_F(TournamentTest, TheLobbysNoticeLeadsToTheHistory) {
    startInLobby();
    game->force("tournament-start");
    game->wait(1s);
    press("history_btn");
    EXPECT_TRUE(drive::find("no_history"));
    EXPECT_FALSE(drive::find("RankOverLayer"));
}

TEST_F(TournamentTest, EachCollectReplyAnswersTheOldestRequestEvenAfterTheInboxHasClosed) {
    startInLobby();
    press("mail_btn");
    EXPECT_THAT(enabled("btn_collectall"), ElementsAre(false));
    mute({"CollectRankAward", "QuerryRankAward"});
    push("QuerryRankAward", threeAwards);
    EXPECT_EQ(texts("msglabel"),
              (Texts{"Sent you 1,500 coins", "Sent you 800 coins &2,000 Points", "Sent you 1 coins"}));

    // Three requests are now open: for the second row, for the first, and for all. The last still
    // names the two keys that are already on their way.
    tapRow("btn_collect", 1);
    tapRow("btn_collect", 0);
    press("collectall_btn");
    EXPECT_EQ(requests("CollectRankAward").back()["param"]["gpks"].dump(), R"(["a",7,{"k":1}])");
    push("CollectRankAward", R"({"coin":10})");
    // A reply holds nothing but coins, so only its turn tells which award it answers: the first
    // one belongs to the second row.
    EXPECT_THAT(enabled("btn_collect"), ElementsAre(true, false, true));
    push("CollectRankAward", R"({"coin":20})");
    EXPECT_THAT(enabled("btn_collect"), ElementsAre(false, false, true));

    press("close_btn");
    push("CollectRankAward", R"({"coin":30})");
    // The third reply finds the inbox closed but still sets the balance.
    EXPECT_EQ(game->text("totalcoin_label"), "30");
    push("QuerryRankAward", threeAwards);
    EXPECT_EQ(game->text("mailnum_label"), "3");
}

}  // namespace
}  // namespace glim::test
