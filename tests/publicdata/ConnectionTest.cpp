/*
 * Sets the game's connection and its message manager against a TCP peer in the same process and
 * checks the bytes and calls on both sides. A frame is a JSON text that ends in '#'. Requests made
 * through the manager are read back from the peer, and replies written to the peer must reach the
 * listeners registered for their msgid. The helpers run game time after each write, so a reply has
 * been handled before a test looks at what was heard, sent or logged.
 */
#include "app/publicdata/NetManager.h"
#include "app/publicdata/SocketTcp_class.h"
#include "app/publicdata/util/DeviceServices.h"
#include "platform/storage/Files.h"
#include "tests/publicdata/Services.h"

namespace glim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Starts a test with the game already connected. The manager sits in an optional because it may be
// built only when the device id file and the server address are in place, which happens in the
// constructor's body.
struct Connection : WithServices {
    Connection() {
        // Requests that name the device carry this text as their deviceId, and the log test looks
        // for it.
        writeFile(folder.path() / "deviceId", "device-7");
        settings.setServer("127.0.0.1", server.port(), 1);
        server.listen();
        manager.emplace(DeviceServices::getDeviceId);
        server.accept(connection.socket);
        runFor(1s);
    }

    void receive(std::string_view bytes) {
        server.write(bytes);
        runFor(1s);
    }

    // Puts param into the frame as it is, so it must itself be JSON. The doubled braces are fmt's
    // way to write one: reply("login", "{}") sends
    // {"msgid":"login","statusCode":0,"act":1,"param":{}}#.
    void reply(std::string_view msgid, std::string_view param, int act = 1, int status = 0) {
        receive(fmt::format(R"({{"msgid":"{}","statusCode":{},"act":{},"param":{}}}#)", msgid, status, act,
                            param));
    }

    // Expects one frame and no more: the first '#' must also be the last byte. A '#' inside a
    // request's text would fail here too. When nothing was read, both sides are npos, so the check
    // holds and json() gets an empty text.
    Json sent() {
        const std::string frame = server.read();
        EXPECT_EQ(frame.find('#'), frame.size() - 1) << frame;
        return json(frame.substr(0, frame.size() - 1));
    }

    // Notes each call as the msgid, a space and the JSON it was given. The lambda copies msgid,
    // because the strings in the list are gone once this returns, while the listeners stay as long
    // as the fixture's owner.
    void hear(std::initializer_list<std::string> msgids) {
        for (const std::string& msgid : msgids)
            manager->registerMsg(msgid, owner,
                                 [=, this](const Json& data) { heard.push_back(msgid + " " + data.dump()); });
    }

    TcpPeer server;
    SocketTcp_class connection;
    std::optional<NetManager> manager;
    std::vector<std::string> heard;
};

TEST_F(Connection, LoginBringsTheKeyThatLaterRequestsCarry) {
    manager->requestLogin();
    EXPECT_EQ(sent(), json(R"({"model":1,"act":1,"msgid":"login",
        "param":{"pkId":"","fbId":"","fbName":"","deviceId":"device-7","platform":2}})"));

    // Asks from inside the login's own listener, so the new key must be stored before listeners
    // are called.
    manager->registerMsg("login", owner, [] { netManager().requestVipInfo(); });
    reply("login", R"({"pkId":"key-1","uid":5})");
    EXPECT_EQ(sent()["param"], json(R"({"pkId":"key-1"})"));
    EXPECT_EQ(data.getUserInfo().pkid, "key-1");

    // The name holds the frame's end mark twice, once behind a backslash. It has to leave in a
    // form without a bare '#', which sent() would catch, and still parse back to the same name.
    data.updateFacekBookId("77", "No. #1 \\# fan");
    manager->requestLogin();
    EXPECT_EQ(
        sent()["param"],
        json(R"({"pkId":"","fbId":"77","fbName":"No. #1 \\# fan","deviceId":"device-7","platform":2})"));
    // The second login has had no reply yet, and the old key is no longer sent: pkId is empty, not
    // "key-1".
    manager->requestVipInfo();
    EXPECT_EQ(sent()["param"], json(R"({"pkId":""})"));
}

// Pins the text of each request. Both sides are parsed before they are compared, so spacing does
// not count, but spellings such as QuerryRankList do, since they are what goes over the wire.
TEST_F(Connection, EveryRequestHasItsText) {
    manager->requestLogin();
    // Reads the login request away, or the first expect() would find two frames.
    sent();
    reply("login", R"({"pkId":"K"})");
    const auto expect = [this](std::string_view text) { EXPECT_EQ(sent(), json(text)); };
    NetManager& net = *manager;

    net.requestEnterHall();
    expect(R"({"msgid":"enterHall","model":2,"act":1,"param":{"pkId":"K"}})");
    net.requestEnterHall("http://p");
    expect(R"({"msgid":"enterHall","model":2,"act":1,"param":{"pkId":"K","picture":"http://p"}})");
    net.requestFreeBonus();
    expect(R"({"msgid":"hall_freebonus","model":2,"act":2,"param":{"pkId":"K"}})");
    net.requestShopInfo();
    expect(R"({"msgid":"shopinfo","model":1,"act":2,"param":{"pkId":"K"}})");
    // Without a token the access_token field is left out altogether, and so is fbName when no name
    // is given.
    net.updateServerFacebookId("77", std::nullopt);
    expect(R"({"msgid":"BindFaceBook","model":1,"act":3,
        "param":{"pkId":"K","fbId":"77","deviceId":"device-7"}})");
    net.updateServerFacebookId("77", "T", "Al");
    expect(R"({"msgid":"BindFaceBook","model":1,"act":3,
        "param":{"pkId":"K","fbId":"77","fbName":"Al","deviceId":"device-7","access_token":"T"}})");
    net.informServerShareFBOk();
    expect(R"({"msgid":"ShareFBSucceed","model":1,"act":4,"param":{"pkId":"K","deviceId":"device-7"}})");
    net.requestRankList();
    expect(R"({"msgid":"QuerryRankList","model":1,"act":5,"param":{"pkId":"K"}})");
    net.requestInbox();
    expect(R"({"msgid":"QuerryRankAward","model":1,"act":7,"param":{"pkId":"K"}})");
    net.receiveInboxCoin({"a", 9});
    expect(R"({"msgid":"CollectRankAward","model":1,"act":8,"param":{"pkId":"K","gpks":["a",9]}})");
    net.requestRankHistory();
    expect(R"({"msgid":"QuerryRankHistory","model":1,"act":9,"param":{"pkId":"K"}})");
    net.querryAllPrizes(1003);
    expect(R"({"msgid":"RankAllPrizes","model":1,"act":10,"param":{"pkId":"K","mapId":1003}})");
    net.querryTop3Prizes(1003);
    expect(R"({"msgid":"MSGID_QuerryTop3","model":1,"act":11,"param":{"pkId":"K","mapId":1003}})");
    net.recordRateApp();
    expect(R"({"msgid":"MSGID_RecordRateApp","model":1,"act":12,"param":{"pkId":"K"}})");
    net.getRateAppReward();
    expect(R"({"msgid":"MSGID_GetRateRecord","model":1,"act":13,"param":{"pkId":"K"}})");
    net.collectGamblerTicket();
    expect(R"({"msgid":"ColletTicket","model":1,"act":14,"param":{"pkId":"K"}})");
    net.requestGamblerInfo();
    expect(R"({"msgid":"RequestGambler","model":1,"act":15,"param":{"pkId":"K"}})");
    net.requestGamblerPrize();
    expect(R"({"msgid":"GamblerPrize","model":1,"act":16,"param":{"pkId":"K"}})");
    net.requestGamblerHistory();
    expect(R"({"msgid":"GamblerHistory","model":1,"act":17,"param":{"pkId":"K"}})");
    net.requestVipInfo();
    expect(R"({"msgid":"VipInfo","model":1,"act":18,"param":{"pkId":"K"}})");
    // From here on mapId stands beside param, not inside it as in the two prize queries above.
    net.requestEnterSlot(1001);
    expect(R"({"msgid":"enterslot","model":3,"act":1,"mapId":1001,"param":{"pkId":"K"}})");
    // 5 travels as betNum, and the pair {0, 7} as askNum 0 and reqNum 7.
    net.requestSpin(1001, 5, 2, {0, 7});
    expect(R"({"msgid":"spin","model":3,"act":2,"mapId":1001,
        "param":{"pkId":"K","betNum":5,"askNum":0,"reqNum":7}})");
    net.requestSpinBonus(1007, 5, 3, {1, 8});
    expect(R"({"msgid":"bonusGame","model":3,"act":3,"mapId":1007,
        "param":{"pkId":"K","betNum":5,"askNum":1,"reqNum":8}})");
    net.requestEnterGamblerSlot(1002, 10);
    expect(R"({"msgid":"GamblerInslot","model":4,"act":1,"mapId":1002,
        "param":{"pkId":"K","useTicketNum":10}})");
    net.requestGamblerSpin(1002, 5, 3, {1, 9});
    expect(R"({"msgid":"GamblerSpin","model":4,"act":3,"mapId":1002,
        "param":{"pkId":"K","betNum":5,"askNum":1,"reqNum":9}})");
    net.requestGamblerFlip(NetManager::Flip::quit, 1016);
    expect(R"({"msgid":"GamblerFlip","model":4,"act":5,"mapId":1016,"param":{"pkId":"K","actType":-1}})");
}

// The two spin replies reach their listeners as the whole message, with act and statusCode, while
// others get the value of param alone. theme_1001 has no listener and passes without a trace.
TEST_F(Connection, SpinsAreHeardWholeAndEverythingElseByItsParam) {
    hear({"spin", "GamblerSpin", "enterslot", "theme_1003"});
    for (const char* msgid : {"spin", "GamblerSpin", "enterslot", "theme_1001", "theme_1003"})
        reply(msgid, R"({"n":1})");
    EXPECT_THAT(heard,
                ElementsAre(R"(spin {"act":1,"msgid":"spin","param":{"n":1},"statusCode":0})",
                            R"(GamblerSpin {"act":1,"msgid":"GamblerSpin","param":{"n":1},"statusCode":0})",
                            R"(enterslot {"n":1})", R"(theme_1003 {"n":1})"));
}

TEST_F(Connection, OnlyAHeartbeatIsAnswered) {
    // The '#' marks split this into two empty frames and "=". One "#" comes back, so the empty
    // frames get no answer.
    receive("##=#");
    EXPECT_EQ(server.read(), "#");
}

// A statusCode other than 0 keeps the reply from its own listener. Status 4 on a spin ends in the
// log, while -4 on BindFaceBook goes whole to the "error" listener.
TEST_F(Connection, ARefusalIsLoggedAndOnlyAnAccountAlreadyBoundIsHeardOf) {
    hear({"spin", "BindFaceBook", "error"});
    reply("spin", R"({"showGoStar":1})", 2, 4);
    reply("BindFaceBook", "{}", 3, -4);
    EXPECT_THAT(heard, ElementsAre(R"(error {"act":3,"msgid":"BindFaceBook","param":{},"statusCode":-4})"));
    EXPECT_THAT(logged.text(), HasSubstr("status code:4,Not enough coins"));
    // The same showGoStar in an accepted spin would set the key to Go; in a refused one it must be
    // ignored.
    EXPECT_EQ(settings.RateAppKeyValue, RateAppKey::Nothing);
}

TEST_F(Connection, BadFramesAreDroppedAndLaterOnesStillWork) {
    hear({"login", "VipInfo"});
    // The first six are no JSON object at all, among them 5000 nested brackets and a frame of 2
    // MiB. The others parse, but lack a field or hold one of the wrong type.
    const std::string bad[] = {"{oops",
                               "[1]",
                               "null",
                               "\xff\xfe",
                               std::string(5000, '['),
                               std::string(2 << 20, 'x'),
                               R"({"msgid":"VipInfo","param":{}})",
                               R"({"msgid":"VipInfo","statusCode":0})",
                               R"({"msgid":"VipInfo","statusCode":"0","param":{}})",
                               R"({"msgid":"VipInfo","statusCode":0,"param":7})",
                               R"({"msgid":7,"statusCode":0,"param":{}})",
                               R"({"msgid":"login","statusCode":0,"param":{"pkId":7}})"};
    for (const std::string& frame : bad) {
        // The good reply follows in the same write, so a bad frame may neither be heard nor
        // swallow what comes after it. The base fixture's destructor also expects that none of
        // them counted as an error.
        receive(frame + R"(#{"msgid":"VipInfo","statusCode":0,"param":{"good":1}}#)");
        // Empties heard for the next round, and keeps the message short for the 2 MiB frame.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(R"(VipInfo {"good":1})")) << frame.substr(0, 80);
    }
}

// If the half frame were kept over the reconnect, the next reply would be glued to it and VipInfo
// would not be heard.
TEST_F(Connection, HalfAFrameDoesNotOutliveItsConnection) {
    hear({"tcpClosed", "tcpOnline", "VipInfo"});
    receive(R"({"msgid":"VipInfo","stat)");
    server.hangUp();
    runFor(3s);
    server.accept(connection.socket);
    reply("VipInfo", "{}");
    EXPECT_THAT(heard, ElementsAre("tcpClosed null", "tcpOnline null", "VipInfo {}"));
}

// The act 12 reply carries starAward but offers nothing. The two later spins with starAward make
// one offer between them, and the key ends as Receive although the first also carries showGoStar.
TEST_F(Connection, TheRewardForRatingIsOfferedOnce) {
    int offers = 0;
    connection.onRateReward.listen(owner, [&] { ++offers; });
    reply("MSGID_RecordRateApp", R"({"starAward":1})", 12);
    EXPECT_EQ(offers, 0);
    reply("spin", R"({"showGoStar":1})");
    EXPECT_EQ(settings.RateAppKeyValue, RateAppKey::Go);
    reply("spin", R"({"starAward":1,"showGoStar":1})");
    reply("spin", R"({"starAward":1})");
    EXPECT_EQ(settings.RateAppKeyValue, RateAppKey::Receive);
    EXPECT_EQ(offers, 1);
}

// The secrets come by three ways: nested in an array of a good reply, in a frame that does not
// parse and so has no fields to pick out, and in an outgoing request. 4711 and BindFaceBook must
// appear, since an empty log would pass otherwise.
TEST_F(Connection, TheLogKeepsNoSecrets) {
    manager->requestLogin();
    reply("login", R"({"pkId":"secret-key","uid":4711,"deep":[{"signature":"secret-mark"}]})");
    receive(R"({"param":{"pkId":"secret-key"#)");
    manager->updateServerFacebookId("77", "secret-token");
    EXPECT_THAT(logged.text(), AllOf(HasSubstr("4711"), HasSubstr("BindFaceBook"), Not(HasSubstr("secret")),
                                     Not(HasSubstr("device-7"))));
}

// A second listener from the same owner replaces the first for good: "replaced" is not heard even
// after the window has gone. The fixture's listener is only covered meanwhile and hears the next
// reply.
TEST_F(Connection, TheLastListenerHearsAndTheOneItReplacedHearsAgainAfterIt) {
    hear({"RequestGambler"});
    {
        const Owner window;
        manager->registerMsg("RequestGambler", window, [this] { heard.push_back("replaced"); });
        manager->registerMsg("RequestGambler", window, [this] { heard.push_back("window"); });
        reply("RequestGambler", "{}");
    }
    reply("RequestGambler", "{}");
    const Owner leaver;
    // Removes itself while it runs and then still uses its captured this, so the manager must keep
    // the lambda alive until it returns. The fourth reply is heard by nobody: the removal does not
    // bring the covered listener back.
    manager->registerMsg("RequestGambler", leaver, [this] {
        manager->removeRegister("RequestGambler");
        heard.push_back("last");
    });
    reply("RequestGambler", "{}");
    reply("RequestGambler", "{}");
    EXPECT_THAT(heard, ElementsAre("window", "RequestGambler {}", "last"));
}

// "many" is no number, so the reply is dropped with a line in the log, the listener is not called,
// and the destructor must find no error counted. 5000000000 does not fit into 32 bits and must
// arrive whole.
TEST_F(Connection, AReplyThatItsListenerCannotParseIsNoFaultOfTheGame) {
    struct Balance {
        Coins coin;
        static Balance parse(const Json& param) { return {param["coin"].int64()}; }
    };
    std::vector<Coins> balances;
    manager->registerMsg<Balance>("GamblerPrize", owner,
                                  [&](const Balance& got) { balances.push_back(got.coin); });
    reply("GamblerPrize", R"({"coin":"many"})");
    reply("GamblerPrize", R"({"coin":5000000000})");
    EXPECT_THAT(balances, ElementsAre(5'000'000'000));
    EXPECT_THAT(logged.text(), HasSubstr("malformed reply dropped (GamblerPrize)"));
}

}  // namespace
}  // namespace glim::test
