// A store that cannot save: a request whose changes it cannot keep is refused at once and changes nothing.
#include <functional>

#include "platform/core/Log.h"
#include "server/world/Digest.h"
#include "tests/server/Client.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempDir.h"

namespace practice::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int serverError = 500;

// The first host is destroyed at the end of the inner block, so the second one can learn the
// balance only from the folder. That shows that the spin accepted after the refusal was really
// saved.
TEST(ServerFullDisk, RefusesASpinAtOnceAndTheNextMovesTheBalanceByItsOwnBetAndWinOnly) {
    const glim::test::TempDir folder;
    glim::test::FullDisk disk(folder.path());
    std::int64_t coins = 0;
    {
        Host host({.dataDir = folder.path(), .unlockAll = true});
        Client client(host);
        const Json table = client.ask(3, 1, "enterslot", "{}", 1001);
        const std::int64_t start = table["coin"].int64();
        // The request sends betNum 2, so the stake is twice the table's base bet. With a start of
        // 1000, a base bet of 10 and a win of 50, the balance must be 1000 - 20 + 50 = 1030; had
        // the refused spin cost its bet too, it would be 1010.
        const std::int64_t bet = table["baseBet"].int64() * 2;
        ASSERT_TRUE(host.server.force("line"));
        // Takes what has been pushed since the slot was entered, so that the check after the
        // refusal sees only what the refused spin sent.
        client.pushes("theme_1001");

        const glim::log::Capture log;
        disk.fill();
        EXPECT_EQ(client.request(3, 2, "spin", R"({"betNum":2})", 1001),
                  json(R"({"msgid":"spin","act":2,"statusCode":500,"param":{}})"));
        EXPECT_THAT(log.text(), HasSubstr("undid the spin request, because its changes could not be saved: "
                                          "practice accounts: database or disk is full"));
        EXPECT_EQ(host.server.coins(), start);
        EXPECT_THAT(client.pushes("theme_1001"), IsEmpty()) << "the ranking of a spin that was undone";

        disk.free();
        const Json spin = client.ask(3, 2, "spin", R"({"betNum":2})", 1001);
        const std::int64_t win = spin["spinResult"]["winTotal"].int64();
        EXPECT_GT(win, 0) << "the line forced for the refused spin is the next one's";
        EXPECT_EQ(spin["coin"], start - bet + win);
        coins = spin["coin"].int64();
    }
    Host host({.dataDir = folder.path()});
    Client client(host);
    EXPECT_EQ(host.server.coins(), coins);
}

TEST(ServerFullDisk, PaysAJackpotThatTheClockOwesOnlyOnceTheDiskHasRoom) {
    const glim::test::TempDir folder;
    glim::test::FullDisk disk(folder.path());
    Host host({.dataDir = folder.path(), .unlockAll = true});
    Client client(host);
    client.ask(3, 1, "enterslot", "{}", 1001);
    for (const char* scenario : {"jackpot", "lose"}) ASSERT_TRUE(host.server.force(scenario));
    const std::int64_t coins = client.ask(3, 2, "spin", R"({"betNum":10})", 1001)["coin"].int64();

    disk.fill();
    // The payment falls due while nothing can be saved. It must stay owed: neither a push nor a
    // changed balance may show before it is kept.
    host.advance(10s);
    EXPECT_THAT(client.pushes("winjackpot"), IsEmpty());
    EXPECT_EQ(host.server.coins(), coins);

    disk.free();
    // One more second is enough for the owed payment to go through. Exactly one push must come,
    // however often it failed in the ten seconds before.
    host.advance(1s);
    const auto wins = client.pushes("winjackpot");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_GT(wins[0]["winJackPot"].int64(), 0);
    EXPECT_EQ(wins[0]["coin"], coins + wins[0]["winJackPot"].int64());
    EXPECT_EQ(host.server.coins(), wins[0]["coin"].int64());
}

// The same game is played twice from the same seed, the second time with each request sent first on a full
// disk and then again once it has room: each is refused, and the game after it is the game without it.
TEST(ServerFullDisk, LeavesNoTraceOfAnyRequestThatItRefused) {
    struct Twin {
        explicit Twin(const std::filesystem::path& folder) : host({.dataDir = folder, .unlockAll = true}) {}
        Host host;
        Client client{host};
    };
    using Step = std::function<Json(Twin&)>;
    // The step runs after this call has returned, so the lambda copies its arguments; captured by
    // reference, they would dangle.
    const auto tcp = [](int model, int act, std::string msgid, std::string param = "{}", int mapId = 0) {
        return [=](Twin& twin) { return twin.client.request(model, act, msgid, param, mapId); };
    };
    // `param` is a function and not a value, because the video's order depends on the twin's key
    // and on its balance at the moment of sending.
    const auto http = [](std::string servlet, std::function<Json(Twin&)> param) {
        return [=](Twin& twin) {
            const HttpReply reply = twin.client.postReply(servlet, param(twin));
            return Json::object({{"status", reply.status}, {"body", reply.body}});
        };
    };
    // The null result tells the loop that this step is no request. EXPECT is used because an
    // ASSERT returns without a value, which a lambda that returns Json cannot do.
    const auto forced = [](std::string scenario) {
        return [=](Twin& twin) {
            EXPECT_TRUE(twin.host.server.force(scenario)) << scenario;
            return Json();
        };
    };
    const auto order = [](std::string orderId, std::string productId) {
        return json(R"({"signature":"s","itemType":"inapp"})")
            .set("originalJson", fmt::format(R"({{"orderId":"{}","productId":"{}"}})", orderId, productId));
    };
    const auto gifts = [](Twin&) {
        return json(R"({"act":4,"itemPkIds":["gift-0","gift-1","gift-2"],"access_token":"t"})");
    };
    const auto purchase = [=](Twin&) { return order("A", "glimmerhall_coins_1_0"); };
    const auto video = [=](Twin& twin) {
        // The digest covers the balance, so the refused order must leave the coins as they were
        // for the repeated one to carry the same signature. The key differs between the twins, so
        // each has to compute its own.
        const std::string signature =
            md5(fmt::format("{}{}practice-reward-key-01", twin.client.key, twin.host.server.coins()));
        return order("FreeAd.2030-01-01-09-00-00", "glimmerhall_video_0_0")
            .set("itemType", "freead")
            .set("signature", signature);
    };
    // The order matters, since each twin plays one continuous game: a forced scenario stands
    // before the request it serves, and a slot is entered before it is spun. No step logs in,
    // because account keys differ between hosts even with the same seed, and the replies would not
    // be equal.
    const std::vector<std::pair<std::string, Step>> steps{
        {"enterHall", tcp(2, 1, "enterHall")},
        {"enterslot", tcp(3, 1, "enterslot", "{}", 1001)},
        {"free", forced("free")},
        {"spin that wins free spins", tcp(3, 2, "spin", R"({"betNum":2})", 1001)},
        {"free spins", tcp(3, 3, "spin", R"({"betNum":2})", 1001)},
        {"spin for the jackpot", tcp(3, 2, "spin", R"({"betNum":10})", 1001)},
        {"enterslot", tcp(3, 1, "enterslot", "{}", 1003)},
        {"bonus-and-free", forced("bonus-and-free")},
        {"spin that wins the bonus", tcp(3, 2, "spin", R"({"betNum":2})", 1003)},
        {"bonus game", tcp(3, 3, "bonusGame", R"({"betNum":2})", 1003)},
        {"time-bonus", forced("time-bonus")},
        {"time bonus", tcp(2, 2, "hall_freebonus")},
        {"ticket", tcp(1, 14, "ColletTicket")},
        {"gambler-tickets", forced("gambler-tickets")},
        {"King of Gamblers", tcp(4, 1, "GamblerInslot", R"({"useTicketNum":1})", 1002)},
        {"line", forced("line")},
        {"its spin", tcp(4, 2, "GamblerSpin", R"({"betNum":3})", 1002)},
        {"share", tcp(1, 4, "ShareFBSucceed", R"({"deviceId":"device-1"})")},
        {"Facebook binding",
         tcp(1, 3, "BindFaceBook", R"({"fbId":"77","deviceId":"device-1","access_token":"t"})")},
        {"gifts", http("Facebook", gifts)},
        {"purchase", http("ChargeOrder", purchase)},
        {"video", http("ChargeOrder", video)},
        {"rate-reward", forced("rate-reward")},
        {"rating reward", tcp(1, 13, "MSGID_GetRateRecord")},
        {"tournament-end", forced("tournament-end")},
        {"tournament award", tcp(1, 8, "CollectRankAward", R"({"gpks":["award-1"]})")},
        {"enterHall", tcp(2, 1, "enterHall")},
    };

    const glim::test::TempDir plainFolder, fullFolder;
    glim::test::FullDisk disk(fullFolder.path());
    Twin plain(plainFolder.path()), refused(fullFolder.path());
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // The plain twin goes first, since its reply tells both what to expect and whether the
        // step is a request at all. Null marks a forced scenario, which must run only once on the
        // other twin.
        const Json expected = step(plain);
        if (!expected.isNull()) {
            const std::int64_t coins = refused.host.server.coins();
            disk.fill();
            const Json refusal = step(refused);
            disk.free();
            EXPECT_EQ(refusal.has("status") ? refusal["status"] : refusal["statusCode"], serverError);
            EXPECT_EQ(refused.host.server.coins(), coins);
        }
        // For a request this is the second try. Anything left over from the first, such as an
        // order id already taken or a ticket already spent, could make this reply differ from the
        // plain twin's.
        EXPECT_EQ(step(refused), expected);
    }
    // What changes nothing is answered even then.
    disk.fill();
    EXPECT_EQ(refused.client.ask(1, 5, "QuerryRankList"), plain.client.ask(1, 5, "QuerryRankList"));
}

}  // namespace
}  // namespace practice::test
