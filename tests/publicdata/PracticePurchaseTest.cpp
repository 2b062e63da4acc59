#include "app/publicdata/NetManager.h"
#include "app/publicdata/SocketTcp_class.h"
#include "app/publicdata/util/UtilTool.h"
#include "server/PracticeServer.h"
#include "tests/publicdata/Services.h"

namespace glim::test {
namespace {

// A player who has logged in to the practice server from a phone.
struct PracticePurchase : WithServices, testing::WithParamInterface<Platform> {
    PracticePurchase() {
        // The platform is set first, so that all that follows, the login included, runs as that
        // platform.
        native.actAs(GetParam());
        settings.setServer("127.0.0.1", server.tcpPort(), server.httpPort());
        manager.emplace(DeviceServices::getDeviceId);
        playUntil([this] { return connection.socket.isConnected(); });
        manager->requestLogin();
        replyTo("login");
        // Read only after the login, as the base that later credits are measured from.
        coinsBefore = server.coins();
    }

    void playUntil(const std::function<bool()>& done) {
        // Measured on the real clock, not the game's, so a server that never answers ends the test
        // after 20 seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server is silent");
            // The server gets the game's wall clock, so that both sides agree on the time.
            server.poll(std::chrono::system_clock::from_time_t(wallClock()));
            runFor(1.0s / 60);
        }
    }

    // May be called after the request was made, because a reply can only arrive while playUntil()
    // runs. A null param looks like no reply and would end in the timeout.
    Json replyTo(std::string_view msgid) {
        const Owner listening;
        Json reply;
        manager->registerMsg(msgid, listening, [&](const Json& param) { reply = param; });
        playUntil([&] { return !reply.isNull(); });
        return reply;
    }

    Json firstProduct() {
        manager->requestShopInfo();
        return replyTo("shopinfo")["shop"].items().at(0);
    }

    // Nothing when the video is not watched to its end, or the claim is refused.
    std::optional<ChargeReply> watchVideo(const std::string& productId) {
        std::optional<ChargeReply> reward;
        tool.sendGoogleRewardedVideoAd(owner, [&](const auto& state) {
            if (!state.value().rewarde) return;
            // The claim is made from within the video's answer. Both callbacks write to locals, so
            // finishErrands() must see them through before the return.
            tool.checkRewardedVideoADCoin(tool.getVideoAdData(productId, server.coins()), owner,
                                          [&](const auto& reply) { reward = reply; });
        });
        finishErrands();
        return reward;
    }

    practice::PracticeServer server{{.resourceRoot = folder.path()}};
    UtilTool tool;
    SocketTcp_class connection;
    std::optional<NetManager> manager;
    Coins coinsBefore = 0;
};

// Both purchases are asked for before either is answered. A credit may exceed the product's coin,
// but the second total must build on the first.
TEST_P(PracticePurchase, EachPurchaseIsCredited) {
    const Json product = firstProduct();
    std::vector<ChargeReply> replies;
    for (int i = 0; i < 2; ++i)
        tool.chargeCoin(product["productId"].text(), owner,
                        [&](const auto& reply) { replies.push_back(reply.value()); });
    finishErrands();

    ASSERT_EQ(replies.size(), 2u);
    EXPECT_GE(replies[0].chargeCoin, product["coin"].int64());
    EXPECT_EQ(replies[0].coin, coinsBefore + replies[0].chargeCoin);
    EXPECT_GE(replies[1].coin, replies[0].coin + product["coin"].int64());
    EXPECT_EQ(replies[1].coin, server.coins());
}

TEST_P(PracticePurchase, AnUnfinishedPurchaseIsCreditedLater) {
    const Json product = firstProduct();
    // Such a purchase has no callback waiting, so its credit shows only in the server's total.
    native.leaveUnfinished(product["productId"].text());
    tool.queryUnFinshed();
    finishErrands();
    EXPECT_GE(server.coins(), coinsBefore + product["coin"].int64());
}

TEST_P(PracticePurchase, AVideoPaysOnlyWithTheRightSignature) {
    manager->requestEnterHall();
    const std::string offer = replyTo("enterHall")["chargeGiftShop"]["productId"].text();

    // Swaps the key and keeps the right one. A claim refused for its signature must not use up the
    // offer, as the same one is paid below.
    const std::string key = std::exchange(settings.rewardSigningKey, "a guess");
    EXPECT_FALSE(watchVideo(offer));
    EXPECT_EQ(server.coins(), coinsBefore);

    settings.rewardSigningKey = key;
    const ChargeReply reward = watchVideo(offer).value();
    EXPECT_GT(reward.chargeCoin, 0);
    EXPECT_EQ(reward.coin, coinsBefore + reward.chargeCoin);
    EXPECT_EQ(reward.coin, server.coins());
}

// With an empty prefix the platform is only a suffix, as in
// PracticePurchase.EachPurchaseIsCredited/Ios.
INSTANTIATE_TEST_SUITE_P(, PracticePurchase, testing::Values(Platform::android, Platform::ios),
                         [](const auto& info) { return info.param == Platform::ios ? "Ios" : "Android"; });

}  // namespace
}  // namespace glim::test
