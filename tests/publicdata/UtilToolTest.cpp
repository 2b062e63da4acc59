#include "app/publicdata/util/UtilTool.h"
#include "tests/publicdata/Services.h"

namespace glim::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = PracticeNative::Outcome;

const std::string chargeOrder = "/quorvelGame/servlet/ChargeOrder";
const std::string facebook = "/quorvelGame/servlet/Facebook";

struct UtilToolTest : WithServices {
    UtilToolTest() {
        settings.setServer("127.0.0.1", 1, web.port());
        // K comes back as pkId or upkId in the expected texts below.
        data.updateUserId("K");
    }

    // The form field of the one request that was made.
    Json posted(const std::string& path) {
        // Taking the requests empties the stub's list, so each call sees only what was sent since
        // the last one, and a second request fails the match.
        const auto requests = web.takeRequests();
        EXPECT_THAT(requests, ElementsAre(testing::FieldsAre("POST", path, testing::_)));
        return json(requests.at(0).param);
    }

    // Notes the coin total of each answer, or -1 for a failure.
    Answer<ChargeReply> noteCharge() {
        // A total of 0 is a success, so only a negative number can stand for failure.
        return [this](const auto& reply) { charges.push_back(reply ? reply->coin : -1); };
    }

    WebStub web;
    UtilTool tool;
    std::vector<Coins> charges;
};

TEST_F(UtilToolTest, EveryNativeCallHasItsAndroidAndItsIosShape) {
    struct Case {
        std::function<void()> call;
        std::string android;  // S stands for Java's string type
        std::string ios;
    };
    // The host and the web port show up in the picture address that shareMsgToFB passes on.
    settings.setServer("host", 1, 8080);
    settings.myIosAppId = "42";
    const auto ignore = [](const auto&...) {};
    // Android gets its arguments by position, iOS by name, and the types can differ. winCoin's
    // signature takes an I, so 5000000000 is held at 2147483647 on Android, while iOS gets it
    // whole. consumeCoin passes the theme as the text "1001" on Android and as a number on iOS.
    // Where a callback is handed over, the record shows "<callback>".
    const Case cases[] = {
        {[&] { tool.getDeviceId(); }, "AppActivity.getDeviceId ()S []", "getDeviceId {}"},
        {[&] { tool.pushNative("t", "m"); }, R"(AppActivity.pushNative (SS)V ["t","m"])",
         R"(pushNative {"msg":"m","title":"t"})"},
        {[&] { tool.LaunchMarket(); }, "AppActivity.launchMarket ()V []",
         R"(launchMarket {"myIosAppId":"42"})"},
        {[&] { tool.sendMail("a", "t", "m"); }, R"(FaceBookUtil.sendMail (SSS)V ["a","t","m"])",
         R"(sendMail {"msg":"m","sendto":"a","title":"t"})"},
        {[&] { tool.updateAccount("K", "7", 3); }, R"(TalkDataUtil.setAccount (SSI)V ["K","7",3])",
         R"(updateAccount {"fbId":"7","level":3,"pkId":"K"})"},
        {[&] { tool.winCoin(5'000'000'000, "r"); }, R"(TalkDataUtil.winCoin (IS)V [2147483647,"r"])",
         R"(winCoin {"coinNum":5000000000,"reason":"r"})"},
        {[&] { tool.consumeCoin(1001, 5000); }, R"(TalkDataUtil.consumeCoin (SI)V ["1001",5000])",
         R"(consumeCoin {"coinNum":5000,"themeId":1001})"},
        {[&] { tool.onBegin(1001); }, "TalkDataUtil.onBegin (I)V [1001]", R"(onBegin {"themeId":1001})"},
        {[&] { tool.onQuit(1001); }, "TalkDataUtil.onQuit (I)V [1001]", R"(onQuit {"themeId":1001})"},
        {[&] { tool.recordCostomEvent("e", 3, 1001, 9, "n"); },
         R"(TalkDataUtil.recordCostomEvent (SSSSS)V ["e","3","1001","9","n"])",
         R"(recordCostomEvent {"coinNum":9,"eventId":"e","eventName":"n","level":3,"themeId":1001})"},
        {[&] { tool.chargeCoin("p", owner, ignore); },
         R"(GooglePayUtil.buyProduct (SSI)V ["p","K","<callback>"])",
         R"(buyProduct {"listener":"<callback>","product_id":"p","upkId":"K"})"},
        {[&] { tool.setRewardedVideoAdid(owner, ignore); },
         R"(GooglePayUtil.setGoogleRewardedVideoAdid (SI)V ["practice-video","<callback>"])",
         R"(setGoogleRewardedVideoAdid {"adid":"practice-video","listener":"<callback>"})"},
        {[&] { tool.setInterstitialAdid(owner); },
         R"(GooglePayUtil.setGoogleInterstitialAdid (SI)V ["practice-interstitial","<callback>"])",
         R"(setGoogleInterstitialAdid {"adid":"practice-interstitial","listener":"<callback>"})"},
        {[&] { tool.sendGoogleRewardedVideoAd(owner, ignore); },
         R"(GooglePayUtil.sendGoogleRewardedVideoAd (I)V ["<callback>"])",
         R"(sendGoogleRewardedVideoAd {"listener":"<callback>"})"},
        {[&] { tool.sendGoogleInterstitialAd(owner); },
         R"(GooglePayUtil.sendGoogleInterstitialAd (I)V ["<callback>"])",
         R"(sendGoogleInterstitialAd {"listener":"<callback>"})"},
        {[&] { tool.loginFacebook(owner, ignore); }, R"(FaceBookUtil.login (I)V ["<callback>"])",
         R"(loginFacebook {"listener":"<callback>"})"},
        {[&] { tool.queryFbToken(); }, "FaceBookUtil.queryCurAccessToken ()S []", "queryFbToken {}"},
        {[&] { tool.shareMsgToFB("t", "d", 1007, owner, ignore); },
         R"(FaceBookUtil.shareMsgToFB (SSSSI)V ["t","d","",)"
         R"("http://host:8080/quorvelGame/sharePic/jpcover_1007.JPG","<callback>"])",
         R"(shareMsgToFB {"appLinkUrl":"","desc":"d","listener":"<callback>",)"
         R"("picUrl":"http://host:8080/quorvelGame/sharePic/jpcover_1007.JPG","title":"t"})"},
        {[&] { tool.sendCoin("1,2", 1000, owner, ignore); },
         R"(FaceBookUtil.sendCoin (ISSSS)V ["<callback>","1,2","1000","Send you a coin gift!","Coin Gift!"])",
         R"(sendCoin {"coinNum":"1000","fbUserIds":"1,2","listener":"<callback>",)"
         R"("message":"Send you a coin gift!","title":"Coin Gift!"})"},
        {[&] { tool.sendInvitableFriends("1,2", "m", "t", owner, ignore); },
         R"(FaceBookUtil.sendInvitableFriends (SSSI)V ["1,2","m","t","<callback>"])",
         R"(sendInvitableFriends {"inviteFBids":"1,2","listener":"<callback>","message":"m","title":"t"})"},
        {[&] { tool.showInviteView(owner, ignore); },
         R"(FaceBookUtil.sendshowInviteView (SSI)V ["Come Play with me","Slots Vantorrel","<callback>"])",
         R"(showInviteView {"listener":"<callback>","message":"Come Play with me","title":"Slots Vantorrel"})"},
    };
    const auto callOn = [&](Platform platform, const Case& each) {
        native.actAs(platform);
        each.call();
        // The list of calls grows over the whole test, so the last entry is the one just made.
        return native.calls().back();
    };
    for (const Case& each : cases) {
        // Binds a copy, since the signature is rewritten below.
        auto [className, method, signature, arguments] = callOn(Platform::android, each);
        // Shortens the signature for the table: (Ljava/lang/String;I)V becomes (SI)V.
        const std::string_view text = "Ljava/lang/String;";
        while (signature.find(text) != text.npos) signature.replace(signature.find(text), text.size(), "S");
        // The class is compared without its package, by cutting after the last slash.
        EXPECT_EQ(fmt::format("{}.{} {} {}", className.substr(className.rfind('/') + 1), method, signature,
                              arguments.dump()),
                  each.android);
        const auto ios = callOn(Platform::ios, each);
        EXPECT_EQ(ios.method + " " + ios.arguments.dump(), each.ios);
    }
}

// Nothing runs time here, so the failures must be reported before each call returns.
TEST_F(UtilToolTest, WithoutANativeSideEverythingFailsAtOnce) {
    native.actAs(Platform::other);
    int failures = 0;
    // Takes a bool as well as an optional, since both are false when the call failed.
    const auto count = [&](const auto& result) { failures += !result; };
    tool.chargeCoin("p", owner, count);
    tool.setRewardedVideoAdid(owner, count);
    tool.sendGoogleRewardedVideoAd(owner, count);
    tool.loginFacebook(owner, count);
    tool.shareMsgToFB("t", "d", 1001, owner, count);
    tool.showInviteView(owner, count);
    count(tool.queryFbToken());
    tool.queryUnFinshed();
    // Six callbacks and the missing token. queryUnFinshed() has nothing to report and only must do
    // no harm.
    EXPECT_EQ(failures, 7);
    EXPECT_THAT(native.calls(), IsEmpty());
    EXPECT_TRUE(client.idle());
}

TEST_F(UtilToolTest, ADesktopKeepsItsOwnRandomDeviceId) {
    native.actAs(Platform::other);
    const std::string id = tool.getDeviceId().value();
    EXPECT_EQ(id.size(), 32u);
    // A second bridge on the same folder gives the same id and one on another folder a different
    // id, so the id belongs to the folder and not to the object.
    EXPECT_EQ(NativeBridge(folder.path()).desktopDeviceId(), id);
    EXPECT_NE(NativeBridge(folder.path() / "other").desktopDeviceId(), id);
}

TEST_F(UtilToolTest, APurchaseGoesToTheServerInItsPlatformsForm) {
    tool.chargeCoin("coins_1", owner, noteCharge());
    finishErrands();
    Json form = posted(chargeOrder);
    EXPECT_EQ(json(form["originalJson"].text())["productId"], "coins_1");
    // Setting a member to {} takes it out of the form. It was checked by itself above, and the
    // rest can now be compared whole.
    EXPECT_EQ(form.set("originalJson", {}),
              json(R"({"pkId":"K","signature":"practice-signature","itemType":"inapp"})"));

    // The iOS form sends verifyData, productId and chargeType, where Android sends originalJson,
    // signature and itemType.
    native.actAs(Platform::ios);
    tool.chargeCoin("coins_2", owner, noteCharge());
    finishErrands();
    form = posted(chargeOrder);
    EXPECT_EQ(json(form["verifyData"].text())["productId"], "coins_2");
    EXPECT_EQ(form.set("verifyData", {}), json(R"({"pkId":"K","productId":"coins_2","chargeType":"ios"})"));

    // A purchase reported by the native side without a chargeCoin() call. Its known fields go on
    // together with the player's pkId, and the unknown x is left out.
    native.checkConSumeCharge.raise(
        R"({"productId":"p","orderId":"o","token":"t","originalJson":"j","signature":"s","x":1})");
    // A text that is no purchase must send nothing: posted() below accepts exactly one request.
    native.checkConSumeCharge.raise("not a purchase");
    finishErrands();
    EXPECT_EQ(
        posted(chargeOrder),
        json(R"({"pkId":"K","productId":"p","orderId":"o","token":"t","originalJson":"j","signature":"s"})"));
}

// What counts is a numeric coin in a complete reply with a good status. A coin of 0 passes. A
// missing coin, the text "5", a page that is not JSON, status 500 and a body cut short all fail.
TEST_F(UtilToolTest, OnlyAReplyWithTheCoinTotalIsASuccess) {
    const std::pair<WebStub::Page, Coins> cases[] = {
        {{R"({"coin":0})"}, 0},
        {{R"({"coin":5000000000,"chargeCoin":1,"vipLevel":-1})"}, 5'000'000'000},
        {{R"({"chargeCoin":5})"}, -1},
        {{R"({"coin":"5"})"}, -1},
        {{"<html>"}, -1},
        {{R"({"coin":5})", 500}, -1},
        {{.body = R"({"coin":5})", .cut = true}, -1},
    };
    for (const auto& [page, expected] : cases) {
        web.serve(chargeOrder, page);
        tool.chargeCoin("p", owner, noteCharge());
        // The video claim is posted to the same address and read by the same rules, so each page
        // must give its result twice.
        tool.checkRewardedVideoADCoin(tool.getVideoAdData("p", 1), owner, noteCharge());
        finishErrands();
        EXPECT_THAT(std::exchange(charges, {}), ElementsAre(expected, expected)) << page.body;
    }
    // -1 stands for no level in the reply and becomes an empty optional, while 0 is a real level
    // and stays.
    EXPECT_EQ(ChargeReply::parse(json(R"({"coin":1,"vipLevel":-1})")).vipLevel, std::nullopt);
    EXPECT_EQ(ChargeReply::parse(json(R"({"coin":1,"vipLevel":0})")).vipLevel, 0);
}

TEST_F(UtilToolTest, ACancelledPurchaseFailsOnceAndTellsTheServerNothing) {
    native.outcome = Outcome::cancel;
    tool.chargeCoin("p", owner, noteCharge());
    finishErrands();
    // A second round gives a repeated answer the time to show itself.
    finishErrands();
    EXPECT_THAT(charges, ElementsAre(-1));
    EXPECT_THAT(web.takeRequests(), IsEmpty());
}

// Each Owner() is a temporary that is gone before any answer comes. The posts still have to be
// made, three in all, but the callbacks must not run.
TEST_F(UtilToolTest, WhatWasEarnedReachesTheServerThoughItsWindowHasGone) {
    web.serve(chargeOrder, {R"({"coin":5})"});
    tool.chargeCoin("p", Owner(), noteCharge());
    tool.checkRewardedVideoADCoin(tool.getVideoAdData("p", 1), Owner(), noteCharge());
    tool.sendInviteFBIdToServer("K", json(R"(["1"])"), Owner());
    finishErrands();
    EXPECT_EQ(web.takeRequests().size(), 3u);
    EXPECT_THAT(charges, IsEmpty());
}

TEST_F(UtilToolTest, AVideoClaimIsSignedAndDatedInLocalTime) {
    // In this notation the sign is turned round: EAST-2 is two hours ahead of UTC. The time set
    // below is 12:07:59 UTC, so the order id reads 14-07-59, while purchaseTime stays in seconds
    // since 1970.
    setenv("TZ", "EAST-2", 1);
    tzset();
    runtime.wallClock = [] { return 1462277279; };
    Json claim = tool.getVideoAdData("gift_1", 12500);
    // The zone belongs to the whole process, so it is put back before the checks and does not
    // reach the tests that follow.
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(json(claim["originalJson"].text()), json(R"({"orderId":"FreeAd.2016-05-03-14-07-59",
        "packageName":"a","productId":"gift_1","purchaseTime":1462277279,"purchaseState":0,
        "purchaseToken":"b","developerPayload":"c"})"));
    // The signature is pinned as text, so a change in how it is made shows here.
    EXPECT_EQ(claim.set("originalJson", {}), json(R"({"signature":"d58a9e1fd7e0f58dbaf0cc86f590b751",
        "pkId":"K","itemType":"freead","skuid":"gift_1"})"));
}

// Any JSON counts as an answer, even an empty object. The first call finds no page served and the
// second gets a text that is not JSON, so both note "failed".
TEST_F(UtilToolTest, TheSocialActsHaveTheirTextsAndAnswerWithAnyJson) {
    std::vector<std::string> answers;
    const auto note = [&](const std::optional<Json>& reply) {
        answers.push_back(reply ? reply->dump() : "failed");
    };
    // Finishes the request first, since posted() takes only what the stub has already received.
    const auto expect = [&](std::string_view text) {
        finishRequests();
        EXPECT_EQ(posted(facebook), json(text));
    };
    tool.queryCanSendUser("P", "T", owner, note);
    expect(R"({"act":1,"pkId":"P","access_token":"T"})");
    web.serve(facebook, {"not JSON"});
    tool.sendCoinToServer("P", {"a", "b"}, owner, note);
    expect(R"({"act":2,"pkId":"P","sendPkIds":["a","b"]})");
    web.serve(facebook, {"{}"});
    tool.queryUserInbox("P", "T", owner, note);
    expect(R"({"act":3,"pkId":"P","access_token":"T"})");
    // The page is still {}, so this callback asks for a coin that is not there. The destructor
    // then checks that no error was counted.
    tool.receiveSend("P", "T", {"i"}, owner, [](const auto& reply) { (*reply)["coin"].int64(); });
    expect(R"({"act":4,"pkId":"P","access_token":"T","itemPkIds":["i"]})");
    tool.sendInviteFBIdToServer("P", json(R"(["1"])"), owner);
    expect(R"({"act":6,"pkId":"P","fbIds":["1"]})");
    EXPECT_THAT(answers, ElementsAre("failed", "failed", "{}"));
}

// Asks for three dialogs under each outcome and collects the answers in one text, in the order
// they were asked for. The video's state comes even on failure: cancel means loaded but not
// watched to its end, and fail means not loaded.
TEST_F(UtilToolTest, DialogsAnswerAsTheStandInIsTold) {
    native.facebookPicture = "http://p";
    const std::pair<Outcome, const char*> cases[] = {
        {Outcome::succeed, "Pat Player http://p, shared true, video true true"},
        {Outcome::cancel, "nobody, shared false, video true false"},
        {Outcome::fail, "nobody, shared false, video false false"},
    };
    for (const auto& [outcome, expected] : cases) {
        native.outcome = outcome;
        std::string story;
        tool.loginFacebook(
            owner, [&](const auto& user) { story += user ? user->name + " " + user->picture : "nobody"; });
        tool.shareMsgToFB("t", "d", 1001, owner,
                          [&](bool shared) { story += fmt::format(", shared {}", shared); });
        tool.sendGoogleRewardedVideoAd(owner, [&](const auto& state) {
            story += fmt::format(", video {} {}", state.value().loaded, state.value().rewarde);
        });
        // The owner is gone at once, so if this callback ran, "too late" would spoil the text.
        tool.loginFacebook(Owner(), [&](const auto&) { story += "too late"; });
        finishErrands();
        EXPECT_EQ(story, expected);
    }
}

// The page is remembered without its query, which carries the player's key. It is forgotten when
// the owner of the view goes.
TEST_F(UtilToolTest, TheWebViewRemembersItsPageButNotTheSignIn) {
    {
        const Owner node;
        native.addWebView({820, 540}, node);
        native.loadLuaURL("https://shop.example/?upk=" + tool.encodeURI("secret"));
        EXPECT_EQ(native.webPage(), "https://shop.example/");
    }
    EXPECT_EQ(native.webPage(), "");
    // The key may stand neither in the log nor in the recorded arguments of the call, although it
    // was part of the address loaded.
    EXPECT_THAT(logged.text() + native.calls().back().arguments.dump(), Not(testing::HasSubstr("secret")));
}

TEST(EncodeUri, EscapesEveryByteButLettersDigitsDotsAndHyphens) {
    // A space turns into a plus, and é is escaped as its two UTF-8 bytes, C3 and A9. The
    // underscore and the tilde are escaped too.
    EXPECT_EQ(UtilTool::encodeURI("a b_c~é"), "a+b%5Fc%7E%C3%A9");
    // A real plus becomes %2B, which keeps it apart from a space.
    EXPECT_EQ(UtilTool::encodeURI("a:b/c+Z-9.\n"), "a%3Ab%2Fc%2BZ-9.%0A");
}

}  // namespace
}  // namespace glim::test
