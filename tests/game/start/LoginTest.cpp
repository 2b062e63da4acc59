/*
 * Follows the login from the start of the game, through outages and lost replies, to the scene
 * where the player lands, and does the same for a reconnect from the lobby. The tests steer the
 * server with two switches, whether it accepts connections and which replies it lets through, and
 * read the progress from the percentage label. Counting the login requests that arrived shows
 * whether one was repeated.
 */
#include "app/publicdata/GameData.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/Reconnect.h"
#include "platform/storage/Store.h"
#include "tests/game/start/StartTest.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

struct LoginTest : StartTest {
    // Parses everything afresh at each call, so the result is a snapshot in order of arrival.
    std::vector<Json> requests() const {
        std::vector<Json> all;
        for (const std::string& text : game->server().requests()) all.push_back(Json::parse(text).value());
        return all;
    }

    std::ptrdiff_t logins() const {
        return std::ranges::count_if(requests(),
                                     [](const Json& request) { return request["msgid"] == "login"; });
    }
};

Json json(const std::string& text) {
    return Json::parse(text).value();
}

TEST_F(LoginTest, ANewPlayerGoesStraightToAMachineAndNextTimeToTheLobby) {
    launch();
    EXPECT_EQ(game->text("percent_label"), "1.0%");
    game->until("LoginScene", 1s);
    EXPECT_EQ(game->text("percent_label"), "50.0%");
    game->until("BareMachine", 5s);

    // The same request is expected at both starts: even for a returning player it carries the
    // device id and leaves pkId and the fb fields empty.
    const Json login = json(R"({"model": 1, "act": 1, "msgid": "login", "param": {"pkId": "", "fbId": "",
        "fbName": "", "platform": 2, "deviceId": ")" +
                            nativeBridge().desktopDeviceId() + R"("}})");
    const UserInfo player = gameData().getUserInfo();
    EXPECT_THAT(requests(), ElementsAre(login, json(R"({"model": 2, "act": 1, "msgid": "enterHall",
        "param": {"pkId": ")" + player.pkid + R"("}})")));
    EXPECT_GT(player.uid, 0);
    EXPECT_EQ(store().integer("curlevel"), 1003);
    EXPECT_EQ(store().integer("EnterGameTimesKey"), 1);
    EXPECT_FALSE(gameData().getMapInfo().empty());
    // Set to -1 so that the 0 read at the end must have been written on the way to the lobby.
    store().set("gotoLevelFromWhere", -1);

    launch();
    game->until("BareLobby", 5s);
    EXPECT_THAT(requests(), ElementsAre(login));
    EXPECT_EQ(gameData().getUserInfo().uid, player.uid);
    EXPECT_EQ(store().integer("gotoLevelFromWhere"), 0);
}

TEST_F(LoginTest, NoServerAlertsOnceAndALateOneStillLogsIn) {
    launch();
    game->server().setAccepting(false);
    game->until("LoginScene");
    game->wait(4.35s);
    // The two checks bracket the alert between 4.35 s and 4.45 s after the login scene appears.
    EXPECT_EQ(game->text("percent_label"), "93.0%");
    EXPECT_FALSE(drive::find("Common_Tip"));
    game->wait(0.1s);
    EXPECT_TRUE(drive::find("Common_Tip"));
    expectTip("ALERT!", "Please check you network!");

    game->tap("ok_btn");
    // Far longer than the first alert took to come, so a second one would have shown by now.
    game->wait(20s);
    EXPECT_FALSE(drive::find("Common_Tip"));
    EXPECT_EQ(game->text("percent_label"), "93.0%");

    game->server().setAccepting(true);
    game->until("BareMachine", 15s);
    EXPECT_EQ(logins(), 1);
}

TEST_F(LoginTest, ALoginThatIsLostWithItsConnectionIsSentAgain) {
    launch();
    game->server().filterReplies([](const auto&, const auto&) { return std::vector<std::string>(); });
    game->wait(10s);
    // At 95% the login is sent but unanswered; with no connection at all the label stops at 93%.
    EXPECT_EQ(game->text("percent_label"), "95.0%");

    // Replies have to pass again before the connection drops, or the repeated login would be
    // swallowed like the first.
    game->server().filterReplies({});
    game->server().dropConnections();
    game->untilGone("LoginScene", 15s);
    EXPECT_EQ(logins(), 2);
}

TEST_F(LoginTest, EveryReconnectWaitsAt59PercentAndLogsInOnce) {
    int reLogins = 0;
    const Reconnect reconnect(reachLobby(), [&] { ++reLogins; });
    for (int outage = 1; outage <= 2; ++outage) {
        // The count covers the whole run, including the logins that led to the lobby, so each
        // outage is measured against the number before it.
        const auto before = logins();
        game->server().setAccepting(false);
        game->server().dropConnections();
        game->until("Network_Offline", 2s);
        // Twelve more seconds offline must not stack a second notice on the first.
        game->wait(12s);
        EXPECT_EQ(countShown("Network_Offline"), 1);

        game->tap("refresh");
        game->wait(2.05s);
        EXPECT_EQ(game->text("percent_label"), "20.0%");
        game->wait(20s);
        EXPECT_EQ(game->text("percent_label"), "59.0%");
        EXPECT_EQ(countShown("Network_Offline"), 0);

        game->server().setAccepting(true);
        game->untilGone("Cover_LoadingLayer", 15s);
        EXPECT_EQ(reLogins, outage);
        EXPECT_EQ(logins(), before + 1);
    }
}

TEST_F(LoginTest, AReconnectWhoseLoginIsLostTriesAgain) {
    const Reconnect reconnect(reachLobby());
    game->server().filterReplies([](const auto&, const auto&) { return std::vector<std::string>(); });
    game->server().dropConnections();
    game->until("Network_Offline", 2s);
    game->wait(1s);
    game->tap("refresh");
    game->wait(15s);
    // The server keeps accepting connections here, so the label gets past the 59% of an outage and
    // stops at 65%, short of the swallowed reply.
    EXPECT_EQ(game->text("percent_label"), "65.0%");

    game->server().filterReplies({});
    game->server().dropConnections();
    game->untilGone("Cover_LoadingLayer", 15s);
    EXPECT_EQ(countShown("Network_Offline"), 0);
}

TEST_F(LoginTest, TheLoadingSceneShowsTheThemeOnTheWayInAndTheCoverOnTheWayBack) {
    reachLobby();
    store().set("gotoLevelFromWhere", -1);
    stage().replaceScene(std::make_unique<LoadingScene>(TARGETSCENE_GO::GAMESCENE));
    EXPECT_EQ(game->text("percent_label"), "0%");
    EXPECT_FALSE(drive::find("cancle_btn"));
    game->wait(1.9s);
    EXPECT_THAT(game->text("percent_label"), testing::MatchesRegex("[4-9][0-9]%"));
    // Together with the 1.9 s already waited this allows 4.1 s, the same limit as for the way
    // back.
    game->until("BareMachine", 2.2s);

    store().set("gotoLevelFromWhere", 1);
    stage().replaceScene(std::make_unique<LoadingScene>(TARGETSCENE_GO::LEVELSCENE));
    EXPECT_TRUE(drive::find("Cover_LoadingLayer"));
    game->until("BareLobby", 4.1s);
}

}  // namespace
}  // namespace glim::test
