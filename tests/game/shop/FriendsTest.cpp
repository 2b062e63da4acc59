/*
 * Drives the Facebook window through its gift, send and invite tabs, and checks what each tap does
 * to the row buttons, the requests and the coins. A test opens the window over a running game,
 * taps a control and waits for the reply, then reads the requests the server has kept. The outcome
 * of native dialogs is a setting that holds until it is changed, so it must be set before the tap
 * it is meant for. The last test puts a stub with prepared replies in the server's place.
 */
#include "app/layer/social/FacebookWindow.h"
#include "tests/game/shop/WindowTest.h"
#include "tests/loopback/WebStub.h"

namespace glim::test {
namespace {

struct FriendsTest : WindowTest {
    FriendsTest() { startIn(1001); }

    void open() {
        scene().addChild<FacebookWindow>(99, scene(), "token");
        game->wait(0.5s);
    }
    void tapAndWait(std::string_view control) {
        game->tap(control);
        game->wait(0.6s);
    }

    // The requests of one act that the Facebook service has had.
    std::vector<Json> acts(int act) const {
        // Text that isn't JSON becomes an empty value and is passed over. The server's order is
        // kept, so back() is the latest request, and the list covers the whole test, not just the
        // last window.
        std::vector<Json> found;
        for (const std::string& text : game->server().requests()) {
            const Json param = Json::parse(text).value_or(Json());
            if (param.has("pkId") && param["act"] == act) found.push_back(param);
        }
        return found;
    }
};

TEST_F(FriendsTest, GiftsAreAcceptedSinglyOrAllAtOnce) {
    const Coins before = game->server().coins();
    open();
    game->tap("collectgift_btn");
    // The window opens on this tab, so tapping it again must not ask for the gifts a second time.
    EXPECT_EQ(acts(3).size(), 1u);
    tapRow("btn_item", 1);
    game->until("CoinPileLayer", 1s);
    EXPECT_THAT(enabled("btn_item"), ElementsAre(true, false, true));
    EXPECT_EQ(game->text("gift_num_label"), "19");
    game->untilGone("CoinPileLayer");

    tapAndWait("acceptall_btn");
    // All three rows are named, the one already accepted too, yet the total rises by 3 x 1000, so
    // no gift is paid twice.
    EXPECT_EQ(acts(4).back()["itemPkIds"].size(), 3u);
    EXPECT_THAT(enabled("btn_item"), ElementsAre(false, false, false));
    EXPECT_THAT(enabled("btn_acceptall"), ElementsAre(false));
    settle();
    EXPECT_EQ(game->server().coins(), before + 3000);
    expectAtRest();
}

TEST_F(FriendsTest, AGiftAcceptedAsTheWindowClosesStillReachesTheCounter) {
    const Coins before = game->server().coins();
    open();
    // Raised directly, with no frame before the window is removed, so the reply arrives when the
    // window is gone.
    all<Button>("btn_item").at(0)->tapped.raise();
    game->node("FacebookWindow").removeFromParent();
    game->wait(1s);
    EXPECT_EQ(scene().counters().shownCoins(), before + 1000);
}

TEST_F(FriendsTest, EachSendDialogSettlesItsOwnRowsAndACancelledOneNone) {
    open();
    tapAndWait("sendgift_btn");
    tapRow("btn_item", 0);
    game->native().outcome = Outcome::cancel;
    tapRow("btn_item", 1);
    game->tap("sendall_btn");
    game->native().outcome = Outcome::succeed;
    tapRow("btn_item", 2);
    game->wait(1s);
    // Row 1 was cancelled alone and again within the send-all, so it stays open, as do the
    // untouched rows. Just rows 0 and 2 are settled, each by its own request.
    EXPECT_THAT(enabled("btn_item"), ElementsAre(false, true, false, true, true, true, true, true));
    ASSERT_EQ(acts(2).size(), 2u);
    EXPECT_EQ(acts(2)[0]["sendPkIds"], Json::array({"friend-0"}));
    EXPECT_EQ(acts(2)[1]["sendPkIds"], Json::array({"friend-2"}));

    tapAndWait("sendall_btn");
    const Json dialog = nativeCalls("sendCoin").back();
    EXPECT_THAT(dialog[1].text(), testing::StartsWith("200000000000001,200000000000002,"));
    EXPECT_EQ(dialog[2], "1000");
    EXPECT_EQ(acts(2).back()["sendPkIds"].size(), 8u);
    EXPECT_THAT(enabled("btn_item"), testing::Each(false));
    EXPECT_THAT(enabled("btn_sendall"), ElementsAre(false));
}

TEST_F(FriendsTest, ADialogThatReturnsAfterATabSwitchLeavesTheNewRowsAlone) {
    open();
    tapAndWait("sendgift_btn");
    tapRow("btn_item", 0);
    // The dialog's answer is still reported, but row 0 now belongs to the gift list and must stay
    // enabled.
    tapAndWait("collectgift_btn");
    EXPECT_EQ(acts(2).size(), 1u);
    EXPECT_THAT(enabled("btn_item"), ElementsAre(true, true, true));
}

TEST_F(FriendsTest, InvitingClosesTheWindowAndReportsOnlyARealInvitation) {
    // The cancelled pass has to come first, because requests add up over both passes and an
    // earlier success would be counted in it.
    for (const Outcome outcome : {Outcome::cancel, Outcome::succeed}) {
        game->native().outcome = outcome;
        open();
        tapAndWait("invitefriend_btn");
        EXPECT_FALSE(drive::find("FacebookWindow"));
        EXPECT_EQ(acts(6).size(), outcome == Outcome::succeed ? 1u : 0u);
    }
    open();
    EXPECT_EQ(texts("info_label").back(), "Coin gift for your inviting this friend!");
}

TEST_F(FriendsTest, PoorRepliesLeaveASoundWindow) {
    WebStub service;
    config().Http_Port = service.port();
    const std::string oddRows = R"({"canNum":2,"fbUsers":[{"itemPkid":"a","coinNum":999},
        {"itemPkid":"b","msgType":1,"coinNum":123456789012,"picture":"http://127.0.0.1:1/gone.png"}]})";
    // Each case gives the reply, the coin texts of the rows shown and whether accept-all is
    // enabled. A row without an itemPkid is left out, and one amount is too large for 32 bits.
    const std::tuple<std::string, std::vector<std::string>, bool> cases[] = {
        {oddRows, {"999", "123,456,789,012"}, true},
        {R"({"canNum":5})", {}, false},
        {R"({"fbUsers":[{"coinNum":1}]})", {}, true},
        {"not JSON", {}, true}};
    for (const auto& [body, coins, mayAcceptAll] : cases) {
        SCOPED_TRACE(body);
        service.serve("/quorvelGame/servlet/Facebook", {body});
        open();
        EXPECT_EQ(texts("coin_label"), coins);
        EXPECT_THAT(enabled("btn_acceptall"), ElementsAre(mayAcceptAll));
        // Drops the requests made by opening, so the next take sees just those of the tap. With no
        // rows shown, accept-all must send nothing.
        service.takeRequests();
        tapAndWait("acceptall_btn");
        EXPECT_EQ(service.takeRequests().empty(), coins.empty());
        game->tap("close_btn");
        expectAtRest();
    }
}

}  // namespace
}  // namespace glim::test
