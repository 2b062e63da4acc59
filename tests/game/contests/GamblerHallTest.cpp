// The King of Gamblers in the lobby.
#include "platform/ui/ScrollList.h"
#include "tests/game/contests/ContestTest.h"

namespace glim::test {
namespace {

// Checks the hall of the King of Gamblers and its banner in the lobby, mostly against messages
// that the tests write themselves. Where the server's own message would interfere, it is muted
// first and a made-up one pushed after the window is open. standings() supplies the rank and the
// tickets on which the hall's buttons depend, so tests that go on to the start window call it
// before pressing challenge_btn.
struct GamblerHall : ContestTest {
    void openHall() { press("crown"); }

    void standings(int meRank, int allNum, Coins tickets = 3) {
        push("RequestGambler",
             fmt::format(R"({{"meRank":{},"allNum":{},"openMapId":1002,"meTicketNum":{},"meBetPool":0,
                 "leftSec":3600,"mePicture":"","ranks":[{{"name":"Ada","vipLevel":3,"score":1500,"perBet":1000000}},
                 {{"name":"Bo","vipLevel":0,"score":999,"perBet":20}},{{"name":"","score":0,"perBet":10}}]}})",
                         meRank, allNum, tickets));
    }
};

TEST_F(GamblerHall, ItShowsTheStandingsHoweverOftenTheyCome) {
    startInLobby();
    game->wait(1s);  // for the banner's own standings
    mute({"RequestGambler"});
    openHall();
    // Until standings have come, the button opens nothing.
    press("challenge_btn");
    EXPECT_FALSE(drive::find("GamblerStartLayer"));

    struct Place {
        int rank, all;
        double marker, bar;
    };
    // The marker stands at 20 + 416 * (all - rank) / all and the bar at 27 + 413 times the same
    // share: 50 of 100 gives 228 and 233.5. Rank 1 gets the full height, though 1 of 9 would fall
    // short of it. Rank 2 of 1 takes the marker down to -396, while the bar stops at 27.
    for (const auto [rank, all, marker, bar] :
         {Place{1, 9, 436, 440}, {50, 100, 228, 233.5}, {9, 9, 20, 27}, {2, 1, -396, 27}}) {
        standings(rank, all);
        EXPECT_EQ(game->node("player_layer").position().y, marker);
        EXPECT_EQ(game->node("playerbar").size().height, bar);
    }
    EXPECT_EQ(game->text("time_label"), "00:59:59");
    // Four standings have come by now, yet one second must take only one off the clock.
    game->wait(1s);
    EXPECT_EQ(game->text("time_label"), "00:59:58");

    // The score of 1500 at a perBet of 1000000 shows as 15M, a hundredth of their product.
    EXPECT_EQ(game->text("win_label1"), "1,000,000 / 15M");
    EXPECT_EQ(game->text("name_label3"), "?");
    EXPECT_THAT(pictures("vip_icon1"), ElementsAre("icon_v3.png"));
    // A vipLevel of 0 has no icon.
    EXPECT_FALSE(drive::find("vip_icon2"));
    // The last standings put the player second, so the second place is the one marked and
    // enlarged.
    EXPECT_TRUE(drive::find("kogtag2") && !drive::find("kogtag1"));
    EXPECT_DOUBLE_EQ(game->node("head_icon2").scale().x, 1.15);
    // The pushed meBetPool is 0, so there is nothing to collect.
    EXPECT_THAT(enabled("btn_get"), ElementsAre(false));
}

TEST_F(GamblerHall, TooFewTicketsLeadToTheOffers) {
    startInLobby();
    openHall();
    press("challenge_btn");
    EXPECT_FALSE(drive::find("GamblerKing"));
    EXPECT_TRUE(drive::find("NewerGiftLayer"));
    settle();

    openHall();
    standings(0, 0, 3);
    press("challenge_btn");
    // Three tickets are enough to open the start window but not for a stake of five, so the shop
    // opens over it.
    press("ticket_btn5");
    EXPECT_TRUE(drive::find("ShopLayer") && drive::find("GamblerStartLayer"));
    EXPECT_EQ(store().integer(GamblerTicketNumKey), 0);
}

TEST_F(GamblerHall, APrizeIsCollectedInTheHallAndAfterwardsFromTheBanner) {
    startInLobby();
    const Coins before = game->server().coins();
    game->force("gambler-prize");
    openHall();
    press("btn_get");
    game->wait(4s);
    EXPECT_EQ(amount("totalcoin_label"), before + 3000);

    // The prize is forced anew, because the first has been collected; together they make 6000.
    game->force("gambler-prize");
    press("close_btn");
    game->tap(game->node("GamblerAdList").screenBox().center() + Vec2{0, -178});
    game->wait(5s);
    EXPECT_EQ(amount("totalcoin_label"), before + 6000);
}

TEST_F(GamblerHall, TheDailyTicketIsOfferedUntilItIsTaken) {
    startInLobby();
    EXPECT_FALSE(drive::find("ButtonReadTicket")) << "to a player who is back from a theme";
    startInLobby();
    game->wait(1s);
    press("collect_btn");
    EXPECT_FALSE(drive::find("ButtonReadTicket"));
    // A further start shows that the taken ticket is not offered again.
    startInLobby();
    EXPECT_FALSE(drive::find("ButtonReadTicket"));
    openHall();
    EXPECT_EQ(game->text("ticket_label"), "1");
}

TEST_F(GamblerHall, TheHistoryFramesThePlayersThrone) {
    startInLobby();
    mute({"GamblerHistory"});
    openHall();
    press("history_btn");
    push("GamblerHistory",
         R"({"records":[{"recordDate":"May 2","meRank":2},{"recordDate":"May 1","meRank":7}]})");
    EXPECT_THAT(texts("time_label"), testing::IsSupersetOf({"May 2", "May 1"}));
    // Only the record with rank 2 gets a frame; rank 7 has no throne.
    EXPECT_EQ(all("kogborder2").size(), 1u);
    EXPECT_THAT(all("kogborder1"), IsEmpty());

    std::string records;
    for (int day = 0; day < 2'000; ++day) records += fmt::format(R"({{"recordDate":"{}","meRank":1}},)", day);
    // JSON allows no comma after the last record.
    records.pop_back();
    push("GamblerHistory", fmt::format(R"({{"records":[{}]}})", records));
    const auto& list = *drive::find<ScrollList>();
    EXPECT_EQ(list.rowCount(), 2'000u);
    // The list knows all 2000 rows but holds items for only a few of them.
    EXPECT_LE(list.items().size(), 8u);
}

TEST_F(GamblerHall, AWindowOverTheHallShowsOnlyItsOwnClose) {
    startInLobby();
    openHall();
    // Without tickets, challenge_btn would lead to the offers instead of a window over the hall.
    standings(0, 0, 3);
    for (const char* opener : {"help_btn", "history_btn", "challenge_btn"}) {
        SCOPED_TRACE(opener);
        press(opener);
        EXPECT_EQ(all("close_btn").size(), 1u);
        press("close_btn");
        EXPECT_TRUE(drive::find("GamblerKing"));
        EXPECT_EQ(all("close_btn").size(), 1u) << "the hall's own is back";
    }
}

TEST_F(GamblerHall, NoticesComeAndGoAndPlayHearsOnlyOfTheChampion) {
    startInLobby();
    game->force("gambler-throne");
    game->wait(4.5s);
    EXPECT_TRUE((Rect{{}, screenSize()}).contains(game->node("kogtag1").screenBox().center()));
    game->wait(1s);
    EXPECT_FALSE(drive::find("GamblerKingAffiche"));
    // This makes 34.5 seconds since the notice was forced; the light is still there then and gone
    // a second later.
    game->wait(29s);
    EXPECT_TRUE(drive::find("GamblerSliderLight"));
    game->wait(1s);
    EXPECT_FALSE(drive::find("GamblerSliderLight"));

    drive::enter(*game, 1003);
    game->force("gambler-throne");
    game->wait(1s);
    // In a theme the light comes within a second, without the large notice that precedes it in the
    // lobby.
    EXPECT_TRUE(drive::find("GamblerSliderLight") && !drive::find("GamblerKingAffiche"));
}

}  // namespace
}  // namespace glim::test
