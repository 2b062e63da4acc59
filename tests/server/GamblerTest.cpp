// The King of Gamblers, over the socket.
#include "tests/server/Client.h"

namespace practice::test {
namespace {

// Googletest builds a new fixture for each test, so each starts with its own host and player.
// `hall` gives only the contents of a reply, while `enter`, `spin` and `flip` give all of it, so
// that `refused` can read the status.
class Gambler : public testing::Test {
protected:
    void force(const std::string& scenario) { ASSERT_TRUE(host.server.force(scenario)) << scenario; }
    Json hall() { return client.ask(1, 15, "RequestGambler"); }
    Json enter(int tickets, int theme = 1002) {
        return client.request(4, 1, "GamblerInslot", fmt::format(R"({{"useTicketNum": {}}})", tickets),
                              theme);
    }
    Json spin(int act = 2) { return client.request(4, act, "GamblerSpin", R"({"betNum": 3})", 1002); }
    Json flip(int type = 1) {
        return client.request(4, 5, "GamblerFlip", fmt::format(R"({{"actType": {}}})", type), 1002);
    }
    static bool refused(const Json& reply) { return reply["statusCode"] != 0; }

    Host host;
    Client client{host};
};

TEST_F(Gambler, OneTicketADay) {
    const int start = hall()["meTicketNum"].integer();
    for (int day = 1; day <= 2; ++day) {
        EXPECT_EQ(client.ask(2, 1, "enterHall")["isReceiveTicket"], 0);
        // A second request on the same day is answered with the same count, not refused: from a
        // start of 2, day one gives 3 and 3, day two 4 and 4.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(client.ask(1, 14, "ColletTicket")["ticketNum"], start + day);
        EXPECT_EQ(client.ask(2, 1, "enterHall")["isReceiveTicket"], 1);
        host.advance(24h);
    }
}

TEST_F(Gambler, EntryNeedsAKnownStakeTheTicketsAndOneOfTheTwoThemes) {
    EXPECT_TRUE(refused(enter(10)));
    force("gambler-tickets");
    const Json tickets = hall()["meTicketNum"];
    for (const int stake : {0, -5, 2}) EXPECT_TRUE(refused(enter(stake)));
    EXPECT_TRUE(refused(enter(1, 1003)));
    // No entry has succeeded, so there is no game to spin in. The check after this one shows that
    // none of the refusals took a ticket.
    EXPECT_TRUE(refused(spin()));
    EXPECT_EQ(hall()["meTicketNum"], tickets);
}

TEST_F(Gambler, TenSpinsAndTheirBatchScoreWithoutCoinsThenFlipsDoubleUntilOneIsWrong) {
    for (const char* name :
         {"gambler-tickets", "quiet", "gambler-free-on-tenth", "gambler-flip-right", "gambler-flip-wrong"})
        force(name);
    const int tickets = hall()["meTicketNum"].integer();
    const Json table = enter(5)["param"];
    EXPECT_EQ(table["bets"], json("[3]"));
    force("line");
    EXPECT_TRUE(refused(flip()));
    std::int64_t wins = 0;
    for (int i = 1; i <= 10; ++i) {
        const Json reply = spin()["param"];
        wins += reply["spinResult"]["winTotal"].int64();
        EXPECT_EQ(reply["winAll"], wins);
        EXPECT_EQ(reply.has("bonusGameWay"), i == 10);
    }
    EXPECT_TRUE(refused(spin()));
    const Json batch = spin(3)["param"];
    // Five tickets add 20 percent to the ten spins and the batch together: 700 + 300 gives 1000 *
    // 120 / 100 = 1200. The multiplication must come first, as 120 / 100 alone is 1 in whole
    // numbers and the bonus would vanish.
    const std::int64_t score = (wins + batch["totalWinBet"].int64()) * 120 / 100;
    EXPECT_EQ(batch["jiacheng"], 20);
    EXPECT_EQ(batch["finalWinAll"], score);
    EXPECT_EQ(batch["ticketNum"], tickets - 5);
    EXPECT_EQ(batch["coin"], table["coin"]);
    EXPECT_TRUE(refused(spin(3)));

    // Each flip costs a ticket, right or wrong, on top of the five for the entry. A wrong one ends
    // the doubling but keeps what was reached: 1200 becomes 2400 and stays 2400.
    EXPECT_EQ(flip()["param"],
              Json::object({{"flipColor", 1}, {"flipAll", 2 * score}, {"ticketNum", tickets - 6}}));
    EXPECT_EQ(flip()["param"],
              Json::object({{"flipColor", 0}, {"flipAll", 2 * score}, {"ticketNum", tickets - 7}}));
    EXPECT_TRUE(refused(flip()));
    EXPECT_FALSE(flip(-1)["param"].has("flipColor"));
    EXPECT_EQ(hall()["meScore"], 2 * score);

    enter(1);
    spin();
    EXPECT_EQ(hall()["meScore"], 2 * score) << "the day's best game counts";
}

TEST_F(Gambler, AGameThatTakesTheFirstThroneIsAnnouncedWhenItEnds) {
    force("gambler-tickets");
    enter(1);
    force("mega");
    force("quiet");
    for (int i = 0; i < 10; ++i) spin();
    // The comma forces the scenario before each flip. Two right flips leave the game open, so
    // nothing may be announced until `flip(-1)` ends it.
    for (int i = 0; i < 2; ++i) force("gambler-flip-right"), flip();
    EXPECT_THAT(client.pushes("fixedRankChange"), testing::IsEmpty());
    flip(-1);
    const std::vector<Json> changes = client.pushes("fixedRankChange");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]["meRank"], 1);
    EXPECT_EQ(changes[0]["rank"], hall()["ranks"]);
    EXPECT_EQ(client.pushes("sendFixedRank").size(), 1);
}

TEST_F(Gambler, AThroneEarnsEveryQuarterHourUntilTheDayEndsAndEntersTheHistory) {
    const Json before = hall();
    EXPECT_EQ(before["meRank"], 0);
    EXPECT_EQ(before["leftSec"], 15 * 3600);
    force("gambler-throne");
    const std::int64_t perQuarter = hall()["ranks"][0]["perBet"].int64(), coins = host.server.coins();
    host.advance(44min);
    // Only full quarters count: 44 minutes hold two, and the third would come at 45.
    EXPECT_EQ(hall()["meBetPool"], 2 * perQuarter);
    EXPECT_EQ(client.ask(1, 16, "GamblerPrize")["coin"], coins + 2 * perQuarter);
    EXPECT_EQ(client.ask(1, 16, "GamblerPrize")["awardCoin"], 0);

    host.advance(72h);
    const Json after = hall();
    // The day had 15 hours left, which is 60 quarters; two are already collected, so 58 remain.
    // The later days add nothing, because the throne ends with its day.
    EXPECT_EQ(after["meBetPool"], (15 * 4 - 2) * perQuarter);
    EXPECT_EQ(after["meRank"], 0);
    EXPECT_NE(after["openMapId"], before["openMapId"]);
    const Json records = client.ask(1, 17, "GamblerHistory")["records"];
    // The clock has passed three day ends, at 15, 39 and 63 hours. The newest day comes first, so
    // record 2 is the day of the throne and record 1 the day after it.
    EXPECT_EQ(records[1]["meRank"], 0);
    EXPECT_EQ(records[2]["meRank"], 1);
    EXPECT_EQ(records[2]["recordDate"], "2030-01-01");
}

TEST_F(Gambler, RivalsTakeThronesDuringTheDayAndTheChampionIsNamedAtItsEnd) {
    host.advance(14h + 58min);
    // The clock stands two minutes before the day's end. The first step reaches it and the other
    // 719 stop two minutes short of the next one, so a single `sendFixedRank` is due.
    for (int minute = 0; minute < 24 * 60; minute += 2) host.advance(2min);
    EXPECT_EQ(client.pushes("sendFixedRank").size(), 1);
    const std::vector<Json> changes = client.pushes("fixedRankChange");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()["rank"], hall()["ranks"]);
}

}  // namespace
}  // namespace practice::test
