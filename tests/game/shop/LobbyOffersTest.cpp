/*
 * Drives the lobby's offers from tap to balance: the starter window, the two banners that take
 * turns, the coin shop, Facebook binding with its gifts, and the web shop. Each case begins with
 * arrive(), which starts the game twice and then notes the server's balance in before.
 * expectGain() compares both the server's balance and the shown one with that note, so the gains
 * named in a case are totals since arrival, not since the previous check.
 */
#include "app/scenes/lobby/LevelScene.h"
#include "tests/game/shop/WindowTest.h"
#include "tests/loopback/WebStub.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

struct LobbyOffersTest : WindowTest {
    // A returning player, whom the starter pack greets.
    void arrive() {
        // This first run has to get as far as MainScene, since it is what makes the player of the
        // second start a returning one.
        start();
        game->until("MainScene");
        start();
        game->until("NewerGiftLayer");
        game->wait(0.5s);
        before = game->server().coins();
    }

    void tapAndWait(std::string_view control) {
        game->tap(control);
        game->wait(0.5s);
    }

    void expectGain(Coins gain) {
        game->wait(3s);
        settle();
        EXPECT_EQ(game->server().coins(), before + gain);
        EXPECT_EQ(lobby().shownCoins(), before + gain);
    }

    // The cast is to a reference, so it throws std::bad_cast when another scene is up.
    static LevelScene& lobby() { return dynamic_cast<LevelScene&>(stage().scene()); }

    Coins before = 0;
};

TEST_F(LobbyOffersTest, TheStarterWindowTakesOnePurchaseAtATimeAndStaysOpen) {
    arrive();
    game->native().outcome = Outcome::cancel;
    tapAndWait("getcoin_btn");
    game->native().outcome = Outcome::succeed;
    // Two taps without a wait between them make one purchase: the cancelled call and this one are
    // the 2 counted below, and 336,000 is gained once.
    game->tap("getcoin_btn");
    game->tap("getcoin_btn");
    game->until("CoinPileLayer", 1s);
    game->untilGone("CoinPileLayer");
    EXPECT_EQ(nativeCalls("buyProduct").size(), 2u);
    EXPECT_TRUE(drive::find("NewerGiftLayer"));
    expectGain(336'000);
}

TEST_F(LobbyOffersTest, APurchaseAnsweredAfterItsWindowClosedStillReachesTheLobby) {
    arrive();
    game->tap("getcoin_btn");
    // The close follows at once, without tapAndWait's half second, so the purchase is still
    // unanswered when the window goes.
    game->tap("close_btn");
    ASSERT_FALSE(drive::find("NewerGiftLayer"));
    expectGain(336'000);
    game->tap("vip_btn");
    EXPECT_TRUE(drive::find("level_mask"));
}

TEST_F(LobbyOffersTest, ClosingTheShopOffersTheStarterPackAgain) {
    arrive();
    settle();
    tapAndWait("buycoins_btn");
    EXPECT_EQ(audio().timesPlayed("xg_kaisc.mp3"), 1);
    game->tap("close_btn");
    EXPECT_FALSE(drive::find("ShopLayer"));
    EXPECT_TRUE(drive::find("NewerGiftLayer"));
}

TEST_F(LobbyOffersTest, OneBannerSellsAndTheOtherShowsAVideoOnceInAWhile) {
    arrive();
    settle();
    game->until("NormalGiftList");
    tapAndWait("getcoin_btn");
    expectGain(15'000);

    // Seeing the other banner first makes sure that the NormalGiftList tapped next is a new
    // showing, not the one that has just sold.
    for (const char* banner : {"NewerGiftList", "NormalGiftList"}) game->until(banner);
    tapAndWait("getcoin_btn");
    EXPECT_EQ(nativeCalls("sendGoogleRewardedVideoAd").size(), 1u);

    game->until("NewerGiftList");
    tapAndWait("getcoin_btn");
    expectGain(15'000 + 336'000);
}

TEST_F(LobbyOffersTest, TheBannerSellsAgainAfterAPurchaseThatBroughtNoCoins) {
    arrive();
    settle();
    WebStub web;
    // The reply names a balance of 777 but no bought coins.
    web.serve("/quorvelGame/servlet/ChargeOrder", {R"({"coin": 777, "chargeCoin": 0})"});
    config().Http_Port = web.port();
    // The count is cumulative: a banner left locked by the first empty purchase would keep it at 1
    // in the second pass.
    for (const std::size_t purchases : {1, 2}) {
        for (const char* banner : {"NormalGiftList", "NewerGiftList"}) game->until(banner);
        tapAndWait("getcoin_btn");
        game->wait(1s);
        EXPECT_EQ(nativeCalls("buyProduct").size(), purchases);
        EXPECT_EQ(lobby().shownCoins(), 777);
    }
}

TEST_F(LobbyOffersTest, AnAccountThatIsBoundToAnotherPlayerLogsInAgainWithIt) {
    arrive();
    settle();
    game->server().filterReplies([](const std::string& msgid, const std::string& frame) {
        const std::string refusal = R"({"msgid":"BindFaceBook","statusCode":-4,"act":3,"param":{}})";
        // Other replies pass unchanged, so the second login is answered as usual.
        return std::vector{msgid == "BindFaceBook" ? refusal : frame};
    });
    game->tap("facebook_btn");
    game->until("LoginScene", 5s);
    game->until("LevelScene", 5s);
    EXPECT_EQ(requests("login").back()["param"]["fbId"], "100000000000001");
}

TEST_F(LobbyOffersTest, BindSendAndCollectAGift) {
    arrive();
    settle();
    game->tap("facebook_btn");
    expectGain(20'000);
    EXPECT_FALSE(drive::find("ButtonFacebook"));

    for (const char* control :
         {"facebook_btn", "sendgift_btn", "sendall_btn", "collectgift_btn", "sendgift_btn"})
        tapAndWait(control);
    EXPECT_THAT(all("btn_item"), IsEmpty());
    tapAndWait("collectgift_btn");
    tapAndWait("acceptall_btn");
    // 23,000 since arrival: the binding's 20,000, checked above, and 3,000 from the accepted
    // gifts.
    expectGain(20'000 + 3'000);
}

TEST_F(LobbyOffersTest, TheWebShopExistsOnlyWhenSwitchedOn) {
    arrive();
    EXPECT_FALSE(drive::find("AdButton"));

    options.settings = Json::object({{"IsShowWeb", true}, {"reqWebViewURL", "https://points.example/?"}});
    start();
    drive::goToLobby(*game);
    game->tap("shop_btn");
    EXPECT_EQ(game->native().webPage(), "https://points.example/");
}

}  // namespace
}  // namespace glim::test
