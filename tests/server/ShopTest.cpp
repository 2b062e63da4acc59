// Purchases, videos, gifts and the other free coins, over the sockets.
#include <set>

#include "server/world/Digest.h"
#include "tests/server/Client.h"
#include "tests/support/TempDir.h"

namespace practice::test {
namespace {

// fmt reads a single brace as the start of a placeholder, so the literal ones are doubled.
std::string receipt(const std::string& orderId, const std::string& productId) {
    return fmt::format(R"({{"orderId":"{}","productId":"{}"}})", orderId, productId);
}

// The receipt goes in as a string of JSON inside the JSON, so its ids can be read only by parsing
// a second time.
Json androidOrder(const std::string& orderId, const std::string& productId) {
    return json(R"({"signature":"s","itemType":"inapp"})").set("originalJson", receipt(orderId, productId));
}

// The inner block ends the first host before another opens the same folder, so what the second
// knows of order A has to come from disk. The order is worth 84,000 on top of 100,000 once; each
// repeat must report 0 and leave 184,000.
TEST(ServerShop, CreditsAnOrderOnceInWhateverFormAndFromWhomeverItComesAgain) {
    const glim::test::TempDir folder;
    const Json order = androidOrder("A", "glimmerhall_coins_1_0");
    {
        Host host({.dataDir = folder.path()});
        Client client(host);
        EXPECT_EQ(client.ask(1, 2, "shopinfo")["shop"][1],
                  json(R"({"shopType":1,"productId":"glimmerhall_coins_1_0",
            "price":4.99,"coin":84000,"pricePercent":3,"sendPercent":0})"));
        EXPECT_EQ(client.post("ChargeOrder", order),
                  json(R"({"coin":184000,"chargeCoin":84000,"vipLevel":1})"));
    }
    Host host({.dataDir = folder.path()});
    Client client(host);
    // set changes the object it is called on, so the constant order is copied first. The repeat
    // carries the ids outside the receipt as well.
    const Json unfinished =
        Json(order).set("orderId", "A").set("productId", "glimmerhall_coins_1_0").set("token", "t");
    EXPECT_EQ(client.post("ChargeOrder", unfinished), json(R"({"coin":184000,"chargeCoin":0,"vipLevel":1})"));
    EXPECT_EQ(client.ask(2, 1, "enterHall")["ticketNum"], 3);
    // A spent order id counts for the whole server, not just for the client that sent it.
    EXPECT_EQ(Client(host, "another").post("ChargeOrder", order)["chargeCoin"], 0);
}

TEST(ServerShop, AVipPackRaisesLaterCoinPacksByTheAdvertisedShareAndTheStarterPackIsOfferedOnce) {
    Host host;
    Client client(host);
    EXPECT_EQ(client.post("ChargeOrder", androidOrder("A", "glimmerhall_vip_0_3"))["vipLevel"], 3);
    EXPECT_EQ(client.ask(1, 18, "VipInfo")["vipConfs"][3]["buyCoinAward"], 0.2);

    // The receipt decides what was bought, not the field beside it.
    Json ios = json(R"({"chargeType":"ios","productId":"glimmerhall_coins_5_0"})");
    ios.set("verifyData", receipt("B", "glimmerhall_coins_0_0"));
    // With the 0.2 share of VIP level 3 on top, 15,000 coins become 15,000 * 1.2 = 18,000.
    EXPECT_EQ(client.post("ChargeOrder", ios)["chargeCoin"], 18'000);

    const Json hall = client.ask(2, 1, "enterHall");
    // Neither the VIP pack nor the coin pack has used up the starter offer; buying the pack
    // itself, below, does.
    EXPECT_EQ(hall["showChargeNew"], 1);
    const Json pack = hall["chargeNewShop"];
    EXPECT_EQ(client.post("ChargeOrder", androidOrder("C", pack["productId"].text()))["chargeCoin"],
              pack["coin"]);
    EXPECT_EQ(client.ask(2, 1, "enterHall")["showChargeNew"], 0);
}

TEST(ServerShop, RefusesBadOrders) {
    Host host;
    Client client(host);
    // In turn: an unknown product, an empty order id, a video claimed as an ordinary purchase, a
    // receipt that is broken JSON, no receipt, and a good order sent under a foreign pkId. A
    // refusal reaches the caller as an empty Json.
    for (const Json& order : {androidOrder("A", "gold_bar"), androidOrder("", "glimmerhall_coins_0_0"),
                              androidOrder("A", "glimmerhall_video_0_0"), json(R"({"originalJson":"{"})"),
                              json("{}"), androidOrder("A", "glimmerhall_coins_0_0").set("pkId", "stranger")})
        EXPECT_EQ(client.post("ChargeOrder", order), Json()) << order.dump();
    EXPECT_EQ(host.server.coins(), 100'000);
}

TEST(ServerShop, PaysAVideoOnlyForASignatureOverTheKeyTheBalanceAndTheSecret) {
    // A known digest is checked first, so that a signature refused further down cannot be blamed
    // on md5.
    ASSERT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    Host host;
    Client client(host);
    Json claim =
        androidOrder("FreeAd.2030-01-01-09-00-00", "glimmerhall_video_0_0").set("itemType", "freead");
    // The signed text is key, balance and secret run together without separators. The first
    // attempt is one coin off in the balance; the second has the right balance but a different
    // secret.
    for (const char* wrong : {"100001practice-reward-key-01", "100000another-key"})
        EXPECT_EQ(client.post("ChargeOrder", claim.set("signature", md5(client.key + wrong))), Json());

    claim.set("signature", md5(client.key + "100000practice-reward-key-01"));
    EXPECT_EQ(client.post("ChargeOrder", claim), json(R"({"coin":115000,"chargeCoin":15000,"vipLevel":0})"));
    // The balance is 115,000 by now, so the signature made over 100,000 no longer fits.
    client.post("ChargeOrder", claim);
    EXPECT_EQ(host.server.coins(), 115'000);
    // Putting the balance back makes the old signature fit again, which leaves the remembered
    // order id as the thing that stops a second payment.
    host.server.setCoins(100'000);
    EXPECT_EQ(client.post("ChargeOrder", claim)["chargeCoin"], 0);
}

TEST(ServerTimeBonus, ComesEveryTwoHoursAndKeepsAStreakOfDays) {
    Host host;
    Client client(host);
    ASSERT_TRUE(host.server.force("vip"));
    const std::set coinLeaves{625, 1500, 575, 500, 550, 600, 475, 525};
    // Each wait counts from the claim before it. A second claim on the same day keeps the streak
    // at 1, day 7 is followed by 1, and the 48 hours skip a day, so the streak falls from 2 to 1
    // instead of growing.
    const std::vector<std::pair<std::chrono::hours, int>> waitsAndDays{{0h, 1},  {2h, 1},  {24h, 2}, {24h, 3},
                                                                       {24h, 4}, {24h, 5}, {24h, 6}, {24h, 7},
                                                                       {24h, 1}, {24h, 2}, {48h, 1}};
    for (const auto& [wait, day] : waitsAndDays) {
        host.advance(wait);
        const Json hall = client.ask(2, 1, "enterHall");
        EXPECT_EQ(hall["leftSecond"], 0);
        const Json reply = client.ask(2, 2, "hall_freebonus");
        const Json result = reply["result"];
        const int first = result["winBet1"].integer(), second = result["winBet2"].integer();
        EXPECT_TRUE(coinLeaves.contains(first) && coinLeaves.contains(second));
        EXPECT_THAT(result["winMul"].integer(), testing::AnyOf(2, 3, 4, 5, 7));
        EXPECT_EQ(result["goonNum"], day);
        // Leaves of 500 and 600 with a multiplier of 3 give 3,300, to which the award for the day
        // and 2,500 are added. goonAwards counts from 0 and days from 1.
        EXPECT_EQ(result["winTotalBet"], (first + second) * result["winMul"].integer() +
                                             result["goonAwards"][day - 1].integer() + 2500);
        EXPECT_EQ(reply["coin"], hall["coin"].int64() + result["winTotalBet"].int64());
    }
    // Two hours are 7,200 seconds, so the claim is one second early and must be refused.
    host.advance(7199s);
    EXPECT_EQ(client.ask(2, 1, "enterHall")["leftSecond"], 1);
    EXPECT_EQ(client.request(2, 2, "hall_freebonus")["statusCode"], 3);
}

TEST(ServerFriends, GiftsArePaidOnceAndOnlyTwentyADay) {
    Host host;
    Client client(host);
    const auto accept = [&](const Json& keys) {
        return client.post("Facebook", json(R"({"act":4,"access_token":"t"})").set("itemPkIds", keys));
    };
    EXPECT_EQ(client.post("Facebook", json(R"({"act":3})")), Json());
    for (int i = 0; i < 2; ++i) client.post("Facebook", json(R"({"act":6,"fbIds":["9"]})"));
    for (int i = 0; i < 18; ++i) host.server.force("gift");

    const Json rows = client.post("Facebook", json(R"({"act":3,"access_token":"t"})"))["fbUsers"];
    // The 18 forced gifts and four others. They are used up below as 1 + 19 + 2.
    ASSERT_EQ(rows.size(), 22u);
    // The port differs from host to host, so the expected picture address is put together at run
    // time.
    EXPECT_EQ(rows[3], json(fmt::format(R"({{"itemPkid":"gift-3","msgType":2,"coinNum":5000,
        "picture":"http://127.0.0.1:{}/quorvelGame/avatar/avatar_4.png"}})",
                                        host.server.httpPort())));
    // A key given twice pays once and an unknown key is passed over, so one of the day's twenty is
    // spent.
    EXPECT_EQ(accept(json(R"(["gift-3","gift-3","x"])")),
              json(R"({"addCoin":5000,"coin":105000,"receiveNum":1,"canNum":19})"));
    const Json all = rows.map([](const Json& row) { return row["itemPkid"]; });
    // The list still holds gift-3, which is already paid. Of the 21 others, 19 fit under the daily
    // limit and two stay waiting.
    EXPECT_EQ(accept(all), json(R"({"addCoin":19000,"coin":124000,"receiveNum":19,"canNum":0})"));
    host.advance(24h);
    // The same list again: a new day lifts the limit, but only the two gifts left over can still
    // pay.
    EXPECT_EQ(accept(all)["receiveNum"], 2);
}

TEST(ServerFriends, EachFriendGetsOneGiftADayAndTheSecondShareOfADayPays) {
    Host host;
    Client client(host);
    const auto friends = [&] {
        return client.post("Facebook", json(R"({"act":1,"access_token":"t"})"))["fbUsers"];
    };
    const Json before = friends();
    client.post("Facebook", json(R"({"act":2})").set("sendPkIds", Json::array({before[0]["sendPkId"]})));
    // A friend who has had today's gift leaves the list, and the next one moves up to the front.
    EXPECT_EQ(friends()[0], before[1]);
    for (const char* reply :
         {R"({"shareNum":1,"addCoin":0,"coin":100000})", R"({"shareNum":2,"addCoin":10000,"coin":110000})",
          R"({"shareNum":3,"addCoin":0,"coin":110000})"})
        EXPECT_EQ(client.ask(1, 4, "ShareFBSucceed"), json(reply));

    host.advance(24h);
    // The whole list is compared, so the friend must also come back in the old place.
    EXPECT_EQ(friends(), before);
    EXPECT_EQ(client.ask(2, 1, "enterHall")["shareNum"], 0);
}

TEST(ServerRating, InvitesOnceAndRewardsOnlyTheFirstRating) {
    Host host;
    Client client(host);
    EXPECT_EQ(client.ask(1, 13, "MSGID_GetRateRecord"), json(R"({"coin":100000})"));
    host.server.force("rate-invite");
    EXPECT_EQ(client.ask(1, 18, "VipInfo")["showGoStar"], 1);
    // The invitation is used up by being shown: the field is then absent, not 0.
    EXPECT_FALSE(client.ask(1, 18, "VipInfo").has("showGoStar"));

    client.ask(1, 12, "MSGID_RecordRateApp");
    // The pending reward is announced by VipInfo and not at login.
    EXPECT_FALSE(Client(host).login.has("starAward"));
    EXPECT_EQ(client.ask(1, 18, "VipInfo")["starAward"], 1);
    EXPECT_EQ(client.ask(1, 13, "MSGID_GetRateRecord"), json(R"({"coin":125000})"));
    // Recording a second rating must not make another 25,000 due.
    client.ask(1, 12, "MSGID_RecordRateApp");
    EXPECT_EQ(client.ask(1, 13, "MSGID_GetRateRecord"), json(R"({"coin":125000})"));
}

}  // namespace
}  // namespace practice::test
