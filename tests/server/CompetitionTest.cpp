// The hall, the tournaments and the jackpots, over the socket.
#include <set>

#include "tests/server/Client.h"
#include "tests/support/TempDir.h"

namespace practice::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The theme travels as the request's mapId, and ask() throws if the spin is refused.
Json spin(Client& client, int theme, int betNum) {
    return client.ask(3, 2, "spin", fmt::format(R"({{"betNum":{}}})", betNum), theme);
}

std::vector<int> placesIn(const Json& rows) {
    return rows.map([](const Json& row) { return row["rank"].integer(); });
}

TEST(ServerHall, OpensOnlyThemesWithADealerAndFeaturesOneThatThePlayerMayEnter) {
    for (const bool unlockAll : {false, true}) {
        Host host({.unlockAll = unlockAll});
        Client client(host);
        const Json hall = client.ask(2, 1, "enterHall");
        ASSERT_EQ(hall["mapInfo"].size(), 26u);
        std::vector<int> open;
        // A theme counts as open when level 1 is enough to enter it; a fresh player without
        // unlockAll gets 1003 alone.
        for (const Json& theme : hall["mapInfo"].items())
            if (theme["openLevel"].integer() <= 1) open.push_back(theme["mapId"].integer());
        EXPECT_EQ(open, unlockAll ? host.server.themes() : std::vector{1003});
        EXPECT_THAT(open, testing::Contains(hall["featureMapIds"][0].integer()));
    }
}

TEST(ServerPace, NothingInterruptsTheFirstQuarterOfAnHour) {
    Host host({.unlockAll = true});
    Client client(host);
    host.server.setCoins(100'000'000);
    client.ask(3, 1, "enterslot", "{}", 1001);
    // 180 spins, each followed by 5 virtual seconds, make 900 seconds, which is the quarter of an
    // hour.
    for (int i = 0; i < 180; ++i) {
        EXPECT_FALSE(spin(client, 1001, 100).has("showGoStar"));
        host.advance(5s);
    }
    // Nothing was taken from the queue during the loop, so these checks cover the whole run.
    for (const char* push : {"status_", "winjackpot", "jackpotwin"})
        EXPECT_THAT(client.pushes(push), IsEmpty()) << push;
}

TEST(ServerTournament, ThePlayersPageFollowsThemFromLastPlaceToFirst) {
    Host host;
    Client client(host);
    host.server.setCoins(100'000'000);
    const int baseBet = client.ask(3, 1, "enterslot", "{}", 1003)["baseBet"].integer();

    std::set<int> placesSeen;
    // Each pass reads the ranking pushed by the step before it: first by entering the slot, then
    // by the spin in the loop header. The cap of 500 ends the loop if first place is never
    // reached.
    for (int spins = 0; !placesSeen.contains(1) && spins < 500; ++spins, spin(client, 1003, 5)) {
        const Json ranking = client.pushes("theme_1003").at(0);
        const int me = ranking["meRank"].integer(), last = ranking["rankNum"].integer();
        // The second list shows three neighbours and never repeats the top three. Place 4
        // therefore shows 4, 5, 6, and the last of 50 shows 48, 49, 50.
        const int middle = me == 4 ? 5 : me == last ? last - 1 : me;
        EXPECT_EQ(ranking["meBet"], spins * 5 * baseBet);
        EXPECT_THAT(placesIn(ranking["ranks"]), ElementsAre(1, 2, 3));
        EXPECT_EQ(placesIn(ranking["nextRanks"]),
                  me <= 3 ? std::vector<int>() : (std::vector{middle - 1, middle, middle + 1}));
        EXPECT_TRUE(spins > 0 || me == last);
        placesSeen.insert(me);
    }
    EXPECT_THAT(placesSeen, testing::IsSupersetOf({1, 3, 4, 10}));
}

TEST(ServerTournament, EndsOnTimeAcrossARestartAndItsAwardIsPaidOnce) {
    const glim::test::TempDir folder;
    {
        // This host is destroyed at the end of the block, so the second host can know the round
        // only from the folder.
        Host host({.dataDir = folder.path()});
        Client client(host);
        host.server.setCoins(100'000'000);
        for (int i = 0; i < 20; ++i) spin(client, 1003, 100);
    }
    Host host({.dataDir = folder.path()});
    Client client(host), onlooker(host, "onlooker");
    client.ask(3, 1, "enterslot", "{}", 1003);
    onlooker.ask(3, 1, "enterslot", "{}", 1003);
    // Stops one second before the end, when there must be no award yet.
    host.advance(
        std::chrono::seconds(client.ask(1, 5, "QuerryRankList")["rankArr"][0]["leftTime"].integer() - 1));
    EXPECT_EQ(client.ask(1, 7, "QuerryRankAward"), json(R"({"inbox":[]})"));
    const Json table = client.ask(1, 10, "RankAllPrizes", R"({"mapId":1003})")["rankAward"];
    EXPECT_EQ(table[3]["rank"], "4-10");
    EXPECT_EQ(client.ask(1, 11, "MSGID_QuerryTop3", R"({"mapId":1003})")["topRank"][0]["name"],
              "Guest 100001");

    host.advance(1s);
    spin(client, 1003, 1);
    EXPECT_EQ(client.pushes("theme_1003").back()["leftTime"], 0)
        << "the next round must not restart the countdown";
    EXPECT_EQ(client.ask(1, 9, "QuerryRankHistory"),
              json(R"({"recordArr":[{"date":"2030-01-01","mapId":1003,"rank":1}]})"));
    // The onlooker entered the theme but never spun, so the round owes them nothing.
    EXPECT_EQ(onlooker.ask(1, 7, "QuerryRankAward"), json(R"({"inbox":[]})"));

    const auto coins = client.ask(2, 1, "enterHall")["coin"].int64();
    const Json award = client.ask(1, 7, "QuerryRankAward")["inbox"][0];
    EXPECT_NEAR(award["awardCoin"].number(), table[0]["award"].number(), 50);
    // The same award is named twice beside an unknown key, and the whole request is sent twice;
    // the balance may rise by one award only.
    const std::string keys = fmt::format(R"({{"gpks":[{0},{0},"other"]}})", award["gpk"].dump());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(client.ask(1, 8, "CollectRankAward", keys)["coin"], coins + award["awardCoin"].int64());
}

TEST(ServerTournament, CanBeForcedToStartAndToEnd) {
    Host host;
    Client client(host);
    host.server.force("tournament-start");
    // Taking the push here leaves the queue empty of it, so the last check sees only what the
    // forced end sends.
    EXPECT_THAT(client.pushes("status_"), ElementsAre(json(R"({"isScore":1,"mapId":1003})")));
    host.server.force("tournament-end");
    EXPECT_EQ(client.ask(1, 7, "QuerryRankAward")["inbox"][0]["awardScore"], 600);
    EXPECT_THAT(client.pushes("status_"), IsEmpty());
}

TEST(ServerJackpot, PaysThePoolOnceAfterTheSpinAndTellsTheOthers) {
    Host host({.unlockAll = true});
    Client other(host, "other");
    Client client(host);
    const Json pool = client.ask(2, 1, "enterHall", R"({"picture":"http://p/me"})")["jackPotPools"][0];
    const Json table = client.ask(3, 1, "enterslot", "{}", pool["mapId"].integer());
    // A bet choice times the base bet is the total bet, which is the unit of the pool's joining
    // limits.
    const auto totalBets =
        table["bets"].map([&](const Json& bet) { return Json(bet.integer() * table["baseBet"].integer()); });
    EXPECT_THAT(totalBets, testing::IsSupersetOf({pool["showJoinMinBet"], pool["showJoinMaxBet"]}));

    host.server.force("jackpot");
    // With a losing spin, the later change of balance is the jackpot alone.
    host.server.force("lose");
    const auto bet = pool["showJoinMinBet"].integer();
    const auto coins = spin(client, 1001, bet / table["baseBet"].integer())["coin"].int64();
    EXPECT_THAT(client.pushes("winjackpot"), IsEmpty());
    // The win is not pushed with the spin; it must have arrived after eight virtual seconds.
    for (int i = 0; i < 2; ++i) host.advance(4s);

    // The pool takes in a hundredth of the bet before it pays: a bet of 5000 adds 50.
    const auto win = pool["betPool"].int64() + bet / 100;
    EXPECT_THAT(client.pushes("winjackpot"),
                ElementsAre(json(fmt::format(R"({{"coin":{},"winJackPot":{},"picture":"http://p/me"}})",
                                             coins + win, win))));
    EXPECT_EQ(host.server.coins(), coins + win);
    // The winner hears "winjackpot" and the other players hear "jackpotwin", never both for one
    // client.
    EXPECT_THAT(client.pushes("jackpotwin"), IsEmpty());
    EXPECT_EQ(other.pushes("jackpotwin").at(0)["winJackPot"], win);
    EXPECT_THAT(other.pushes("jackpotpool"), ElementsAre(json(R"({"mapId":1001,"jackPotPool":500000})")));

    // The lobby hears of every pool, a theme only of its own.
    client.frames();
    // Earlier pool pushes are gone from both queues by now, so the counts below are those of this
    // one minute.
    host.advance(60s);
    EXPECT_THAT(other.pushes("jackpotpool"), SizeIs(3));
    EXPECT_THAT(client.pushes("jackpotpool"), SizeIs(1));
}

}  // namespace
}  // namespace practice::test
