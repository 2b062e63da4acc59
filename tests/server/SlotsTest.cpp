// Play for coins, over the socket.
#include "tests/server/Client.h"
#include "tests/support/TempDir.h"

namespace practice::test {
namespace {

constexpr int paramError = 3;
constexpr int coinLimit = 4;

// Entering the theme is part of construction, so `table` is a snapshot from before the first spin.
// Its coin figure stays as it was and serves as the starting balance in the sums below.
struct Player : Client {
    Player(Host& host, int theme) : Client(host), theme(theme), table(ask(3, 1, "enterslot", "{}", theme)) {}

    // Gives the whole reply, status code included, so that refusals can be checked; `spin` unwraps
    // the param of an ordinary paid spin.
    Json play(int act, const std::string& msgid = "spin", int betNum = 2) {
        return request(3, act, msgid, fmt::format(R"({{"betNum": {}}})", betNum), theme);
    }
    Json spin(int betNum = 2) { return play(2, "spin", betNum)["param"]; }
    std::int64_t bet(int betNum = 2) const { return table["baseBet"].integer() * betNum; }

    int theme;
    Json table;
};

// Fits replies that hold one spin. A batch of free spins gives its sum in totalWinBet instead.
std::int64_t winOf(const Json& spin) {
    return spin["spinResult"]["winTotal"].int64();
}

class Slots : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper and the test runs on, so the message names the
    // scenario that was not accepted.
    void force(const std::string& scenario) { ASSERT_TRUE(host.server.force(scenario)) << scenario; }

    // Everything is unlocked so that a new player can enter the later themes; the refusal test
    // makes a host without this for contrast.
    Host host{{.unlockAll = true}};
};

TEST_F(Slots, ASpinTakesTheBetPaysTheWinAndEarnsExperience) {
    Player player(host, 1001);
    EXPECT_EQ(player.table["lineNum"], 30);
    force("line");
    const Json spin = player.spin();
    EXPECT_EQ(spin["coin"], player.table["coin"].int64() - player.bet() + winOf(spin));
    EXPECT_EQ(spin["coin"], host.server.coins());
    // Experience grows by the coins staked, not by the coins won.
    EXPECT_EQ(spin["exp"], player.bet());
    EXPECT_EQ(spin["levelAward"], 0);
}

TEST_F(Slots, RefusesBadBetsShortCoinsAndFeaturesThatWereNotWon) {
    Player player(host, 1003);
    // One coin short of the default bet. The bad bets must still get paramError, which shows that
    // the bet is checked before the balance.
    host.server.setCoins(player.bet() - 1);
    for (const int betNum : {0, -2, 4, 2'000'000'000})
        EXPECT_EQ(player.play(2, "spin", betNum)["statusCode"], paramError);
    EXPECT_EQ(player.play(2)["statusCode"], coinLimit);
    EXPECT_EQ(player.play(4)["statusCode"], paramError);
    EXPECT_EQ(player.play(3, "bonusGame")["statusCode"], paramError);
    EXPECT_EQ(player.request(3, 1, "enterslot", "{}", 999)["statusCode"], paramError);
    EXPECT_EQ(host.server.coins(), player.bet() - 1);

    Host locked;
    EXPECT_EQ(Client(locked).request(3, 1, "enterslot", "{}", 1022)["statusCode"], paramError);
}

TEST_F(Slots, FeaturesArePaidInTurnOnceAndAtTheBetThatWonThem) {
    Player player(host, 1003);
    force("bonus-and-free");
    const Json spin = player.spin();
    EXPECT_EQ(spin["coin"], player.table["coin"].int64() - player.bet() + winOf(spin));
    // The bonus belongs to the bet that won it. Asking at another bet is refused without using it
    // up, since the next request is still paid.
    EXPECT_EQ(player.play(3, "bonusGame", 100)["statusCode"], paramError);
    const Json bonus = player.play(3, "bonusGame")["param"];
    EXPECT_EQ(bonus["coin"], spin["coin"].int64() + bonus["result"]["totolWin"].int64());
    EXPECT_EQ(player.play(3, "bonusGame")["statusCode"], paramError);

    EXPECT_EQ(player.play(3)["statusCode"], paramError) << "this theme's free spins are act 4";
    const Json batch = player.play(4)["param"];
    // In this theme one request deals all the free spins won, with a board for each.
    EXPECT_EQ(spin["scatterNum"], batch["boards"].size());
    EXPECT_EQ(batch["coin"], bonus["coin"].int64() + batch["totalWinBet"].int64());
    EXPECT_EQ(player.play(4)["statusCode"], paramError);
    EXPECT_EQ(player.ask(2, 1, "enterHall")["coin"], batch["coin"]);
}

TEST_F(Slots, ForcedScenariosQueueAndQuietMakesTheRestLose) {
    Player player(host, 1001);
    // Scenarios are taken in the order they were forced: the first spin levels up, the second wins
    // free spins that do. "quiet" does not use up a turn but governs the spins after the queue has
    // run out.
    for (const char* scenario : {"quiet", "level-up", "free-level-up"}) force(scenario);
    const Json first = player.spin();
    EXPECT_EQ(first["level"], 2);
    EXPECT_EQ(first["coin"],
              player.table["coin"].int64() - player.bet() + winOf(first) + first["levelAward"].int64());
    // Still level 2, because the level gained in the free spins is not given until they are
    // played.
    EXPECT_EQ(player.spin()["level"], 2);
    const Json batch = player.play(3)["param"];
    EXPECT_EQ(batch["level"], 3);
    EXPECT_GT(batch["levelAward"].int64(), 0);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(winOf(player.spin()), 0);
}

TEST_F(Slots, ReSpinsAreFreeAndGoOnAfterALostConnection) {
    Player player(host, 1022);
    force("chain");
    // Exactly one bet, so the paid spin empties the balance and there is nothing left from which a
    // re-spin could be charged.
    host.server.setCoins(player.bet());
    Json reply = player.spin();
    host.server.dropConnections();
    // The new connection never enters the theme: the chain is kept by the server and goes on from
    // there.
    Client again(host);
    while (reply["conSpin"] == 1) {
        // Wins are held back until the chain ends, and then arrive as one sum.
        EXPECT_EQ(reply["coin"], 0);
        reply = again.ask(3, 2, "spin", R"({"betNum": 2})", 1022);
    }
    EXPECT_GT(winOf(reply), 0);
    EXPECT_EQ(reply["coin"], winOf(reply));
    EXPECT_EQ(reply["exp"], player.bet());
}

// A request that names its place in the round, asked again because its reply went astray, is answered as it
// was the first time: a batch, a bonus game, a re-spin and a free spin asked for one by one are each dealt
// once, and the request after the repeat gets what comes next.
TEST_F(Slots, ARequestAskedAgainIsAnsweredAsItWasAndDealtOnce) {
    // The act and msgid are those of the request that follows the paid spin, which is the one to
    // be repeated.
    struct Case {
        int theme;
        const char* scenario;
        int act;
        const char* msgid;
    };
    for (const auto& [theme, scenario, act, msgid] :
         {Case{1001, "free", 3, "spin"}, Case{1003, "bonus", 3, "bonusGame"}, Case{1022, "chain", 2, "spin"},
          Case{1026, "free", 4, "spin"}}) {
        SCOPED_TRACE(theme);
        Player player(host, theme);
        force(scenario);
        const auto ask = [&](int askNum) {
            return player.request(3, act, msgid, fmt::format(R"({{"betNum":2,"askNum":{}}})", askNum), theme);
        };
        // The paid spin is place 0 of its round; what it leads to is numbered from 1.
        const Json paid = player.request(3, 2, "spin", R"({"betNum":2,"askNum":0})", theme)["param"];
        const Json first = ask(1);
        ASSERT_EQ(first["statusCode"], 0);
        EXPECT_EQ(first["param"]["askNum"], 1) << "a reply names the request that it answers";
        const std::int64_t coins = host.server.coins();
        // The entire reply has to match, not just its win. The balance is compared as well, since
        // a second payment need not show in a repeated reply.
        EXPECT_EQ(ask(1), first);
        EXPECT_EQ(host.server.coins(), coins) << "nothing is paid twice";
        // These two deal one spin for each request, so a second one is due. The batch and the
        // bonus game are over after the first.
        if (theme == 1022 || theme == 1026) {
            const Json next = ask(2);
            EXPECT_EQ(next["statusCode"], 0);
            EXPECT_NE(next["param"], first["param"]) << "the next is the next";
        } else {
            const Json refusal = ask(2);
            EXPECT_EQ(refusal["statusCode"], paramError) << "there is no second " << msgid;
            EXPECT_EQ(refusal["param"]["askNum"], 2) << "so does a refusal";
        }
        EXPECT_GT(paid["coin"].int64(), 0);
        // A paid spin opens a new round, even where a re-spin is due, and pays what the last one left.
        player.request(3, 2, "spin", R"({"betNum":2,"askNum":0})", theme);
    }
}

TEST_F(Slots, AChainCanEndInALevelUpABonusAndAnAwardAtOnce) {
    Player player(host, 1022);
    force("bonus-and-free-level-up");
    Json reply = player.spin();
    while (reply["conSpin"] == 1) reply = player.spin();
    EXPECT_GT(reply["levelAward"].int64(), 0);
    EXPECT_TRUE(reply.has("bonusGameWay"));
    EXPECT_EQ(reply["scatterNum"], 3);

    // The bonus is played first, and its balance is the base to which each free spin's win is
    // added.
    std::int64_t coins = player.play(3, "bonusGame")["param"]["coin"].int64();
    // A free spin can start re-spins of its own, asked for with the same act. The round is over
    // only when neither a re-spin nor a free spin is left.
    do {
        reply = player.play(4)["param"];
        coins += winOf(reply);
    } while (reply["conSpin"] == 1 || reply["scatterNum"] != 0);
    EXPECT_EQ(host.server.coins(), coins);
    EXPECT_EQ(player.play(4)["statusCode"], paramError);
}

TEST_F(Slots, AnAbandonedPrizeIsCreditedOnceWhereverThePlayerGoesAndSaidSo) {
    Player player(host, 1007);
    // Spins that are not forced now lose, so that only bets and the prize move the balance.
    force("quiet");
    const std::function<Json()> ways[] = {[&] { return player.spin(); },
                                          [&] { return player.ask(2, 1, "enterHall"); },
                                          [&] { return player.ask(3, 1, "enterslot", "{}", 1001); }};
    // paidNum numbers the settled rounds, so the three ways out are told 1, 2 and 3.
    for (int paidNum = 1; const auto& walkAway : ways) {
        // std::function objects cannot be compared with each other, so the way is recognised by
        // its address; this needs the loop variable to be a reference.
        const bool paysABet = &walkAway == &ways[0];
        player.ask(3, 1, "enterslot", "{}", 1007);
        force("sector-1");
        const std::int64_t before = player.spin()["coin"].int64();
        Json reply = walkAway();
        // The prize is 2 * 40,000 = 80,000. When walking away is itself a paid spin, its bet has
        // already left the balance and is added back.
        EXPECT_EQ(reply["coin"].int64() + (paysABet ? player.bet() : 0), before + 2 * 40'000);
        const Json told =
            Json::object({{"mapId", 1007}, {"win", 2 * 40'000}, {"levelAward", 0}, {"paidNum", paidNum++}});
        EXPECT_EQ(reply["unfinishedRound"], told) << "and says so";
        EXPECT_EQ(player.play(3, "bonusGame")["statusCode"], paramError);
        const std::int64_t after = host.server.coins();
        // Leaving a second time must move the balance by nothing but the bet, or the prize would
        // have been credited twice.
        reply = walkAway();
        EXPECT_EQ(reply["coin"].int64() + (paysABet ? player.bet() : 0), after);
        // Told of again, in case the last reply was lost, until a paid spin shows that it came.
        if (paysABet) {
            EXPECT_FALSE(reply.has("unfinishedRound"));
        } else {
            EXPECT_EQ(reply["unfinishedRound"], told);
        }
    }
}

// The same seeded round, played through or walked away from after its paid spin (into the lobby, into a paid
// spin, or out of the game and into the theme again after a restart), ends at the same balance, level and
// experience.
TEST(SlotsWalkedAwayFrom, ARoundPaysItsExperienceAndLevelsAsIfPlayedThrough) {
    struct Progress {
        std::int64_t coins, exp;
        int level;
        bool operator==(const Progress&) const = default;
    };
    enum class Next { hall, spin, restart };
    const auto play = [](bool through, Next next) {
        const glim::test::TempDir folder;
        const Options options{.dataDir = folder.path(), .unlockAll = true};
        // Held in optionals so that the server can be replaced halfway through.
        std::optional<Host> host(std::in_place, options);
        std::optional<Player> player(std::in_place, *host, 1001);
        host->server.force("free-level-up");
        const int level = player->spin()["level"].integer();
        if (through) {
            EXPECT_EQ(player->play(3)["param"]["level"], level + 1);
        }
        Json reply;
        if (next == Next::restart) {
            // The client goes before the server it is connected to. emplace then destroys the old
            // host before it builds the new one, so two never use the folder at once.
            player.reset();
            host.emplace(options);
            player.emplace(*host, 1001);
            reply = player->table;
        } else {
            reply = next == Next::hall ? player->ask(2, 1, "enterHall") : player->spin();
        }
        EXPECT_EQ(reply.has("unfinishedRound"), !through);
        if (!through) {
            // If the paid spin ends at level 1, the unplayed free spins lead to level 2 and the
            // award is 500 * 2 = 1,000.
            EXPECT_EQ(reply["unfinishedRound"]["levelAward"], 500 * (level + 1));
        }
        return Progress{reply["coin"].int64(), reply["exp"].int64(), reply["level"].integer()};
    };
    for (const Next next : {Next::hall, Next::spin, Next::restart}) {
        SCOPED_TRACE(static_cast<int>(next));
        // Both runs take the same next step, so the bet of a further spin is in both balances and
        // cancels out.
        EXPECT_EQ(play(false, next), play(true, next));
    }
}

TEST(SlotsAfterARestart, AnUnplayedPrizeIsStillOwed) {
    const glim::test::TempDir folder;
    std::int64_t before = 0;
    {
        Host host({.dataDir = folder.path(), .unlockAll = true});
        Player player(host, 1007);
        host.server.force("sector-1");
        before = player.spin()["coin"].int64();
    }
    Host host({.dataDir = folder.path(), .unlockAll = true});
    // The debt outlives the host through its folder, and is settled on entering the theme: the
    // first balance seen already has the 80,000.
    EXPECT_EQ(Player(host, 1007).table["coin"], before + 2 * 40'000);
}

}  // namespace
}  // namespace practice::test
