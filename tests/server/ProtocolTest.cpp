/*
 * Checks what surrounds the games on a practice server: how the byte stream is cut into frames
 * that end in `#`, which status a bad request gets, how accounts outlive a host, and which paths
 * serve a file. The account tests start several hosts on one folder, so what a later host knows
 * must come from the store file there. In the tests of bindings and controls, each step relies on
 * the state that the one before it left in a single running host.
 */
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/server/Client.h"
#include "tests/support/TempDir.h"

namespace practice::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string loginFrame =
    R"({"model":1,"act":1,"msgid":"login","param":{"pkId":"","fbId":"","fbName":"","deviceId":"d","platform":2}}#)";

TEST(ServerFrames, AreAnsweredHoweverTheStreamIsCutAndWhateverCameBefore) {
    Host host;
    Client client(host, "");
    // None of these five pieces may get a reply or end the connection: an empty frame, plain text,
    // an array, an object whose `model` is text, and 200,000 bytes of filler. The two replies
    // expected below belong to the logins alone.
    client.send(R"(#not json#[1]#{"model":"1","act":1,"msgid":"login"}#)" + std::string(200'000, 'x') + "#");
    client.send(loginFrame + loginFrame.substr(0, 40));
    client.send(loginFrame.substr(40));

    const auto frames = client.frames();
    ASSERT_THAT(frames, SizeIs(2));
    const std::string key = json(frames[0])["param"]["pkId"].text();
    EXPECT_EQ(frames[0], R"({"act":1,"msgid":"login","param":{"newPlayer":1,"pkId":")" + key +
                             R"(","uid":100001},"statusCode":0})");
    EXPECT_EQ(json(frames[1])["param"], json(R"({"newPlayer":0,"pkId":")" + key + R"(","uid":100001})"));
    // The client hands out frames without their terminator, so one `#` for each of the two is
    // added.
    EXPECT_EQ(host.server.traffic().bytesSent, frames[0].size() + frames[1].size() + 2);
}

TEST(ServerFrames, BeatEveryHalfMinuteAndEscapeTheTerminator) {
    Host host;
    Client client(host, "");
    host.advance(29s);
    EXPECT_THAT(client.frames(), IsEmpty());
    host.advance(1s);
    EXPECT_THAT(client.frames(), ElementsAre("="));

    // A bare `#` in the reply would end the frame in the middle of the id, so it must come back
    // escaped.
    client.send(R"({"model":1,"act":1,"msgid":"a\u0023b"}#)");
    EXPECT_THAT(client.frames(), ElementsAre(HasSubstr(R"("msgid":"a\u0023b")")));
}

TEST(ServerRequests, AreRefusedWithTheirStatusCode) {
    Host host;
    Client client(host);
    EXPECT_EQ(client.request(1, 1, "login", R"({"deviceId":""})")["statusCode"], Json(2));
    EXPECT_EQ(client.request(1, 1, "login", R"({"deviceId":7})")["statusCode"], Json(3));
    // Model 1 with act 1 is `login`, so a message id that disagrees with the two numbers is
    // refused.
    EXPECT_EQ(client.request(1, 1, "enterHall")["statusCode"], Json(3));
    for (const char* key : {"", "0123"}) {
        client.key = key;
        EXPECT_EQ(client.request(2, 1, "enterHall"),
                  json(R"({"msgid":"enterHall","act":1,"statusCode":1,"param":{}})"));
    }
}

TEST(ServerAccounts, AreOnDiskWithoutAShutdownAndTheirKeysOweNothingToTheSeed) {
    const glim::test::TempDir folder;
    Host first({.dataDir = folder.path()});
    Client before(first);
    first.server.setCoins(5'000'000'000);

    // The first host is still running, so nothing here can rely on what a shutdown would write.
    // The balance is above 4,294,967,295, so a value cut to 32 bits on the way would show.
    Host second({.dataDir = folder.path()});
    Client after(second);
    EXPECT_EQ(after.key, before.key);
    EXPECT_EQ(after.login["newPlayer"], Json(0));
    EXPECT_EQ(after.ask(2, 1, "enterHall")["coin"], Json(5'000'000'000));

    Host other;
    EXPECT_NE(Client(other).key, before.key);
}

TEST(ServerAccounts, ADamagedFileIsSetAsideAndANewOneBegun) {
    const glim::test::TempDir folder;
    // The unnamed stream closes at the end of this statement, so all 5000 bytes are in the file
    // before a host opens it.
    std::ofstream(folder.path() / "practice.db") << std::string(5000, 'x');
    // The first round meets the damaged file and must begin with a new player; the second must
    // find that same player in the store that replaced it.
    for (const int isNew : {1, 0}) {
        Host host({.dataDir = folder.path()});
        EXPECT_EQ(Client(host).login["newPlayer"], Json(isNew));
    }
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "practice.db.damaged"), 5000u);
}

// A store with a player who has played, jackpots and tournaments in it.
std::string playedStore(std::int64_t& coins) {
    const glim::test::TempDir folder;
    {
        Host host({.dataDir = folder.path()});
        Client player(host);
        player.ask(3, 1, "enterslot", "{}", 1003);
        for (int spin = 0; spin < 3; ++spin) player.ask(3, 2, "spin", R"({"betNum":2})", 1003);
        host.advance(1s);
        coins = host.server.coins();
    }
    std::ifstream file(folder.path() / "practice.db", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Whatever one bit turns into, the server plays on: the player keeps every coin, or the store is set aside
// and the log says so.
TEST(ServerAccounts, AFlippedBitKeepsTheCoinsOrSetsTheStoreAside) {
    std::int64_t coins = 0;
    const std::string store = playedStore(coins);
    // The fixed seed gives the same 160 places and bits on each run, so a failure can be repeated.
    glim::Random random(20261228);
    int setAside = 0;
    for (int trial = 0; trial < 160; ++trial) {
        const glim::test::TempDir folder;
        std::string damaged = store;
        const int place = random.between(0, static_cast<int>(store.size()) - 1);
        // XOR with a single set bit changes that bit and no other: 0x41 with bit 1 becomes 0x43.
        // `between` can return its upper bound, hence the size less one above.
        damaged[place] = static_cast<char>(damaged[place] ^ (1 << random.between(0, 7)));
        std::ofstream(folder.path() / "practice.db", std::ios::binary) << damaged;
        SCOPED_TRACE(
            fmt::format("byte {} becomes {:#04x}", place, static_cast<unsigned char>(damaged[place])));

        const glim::log::Capture log;
        Host host({.dataDir = folder.path()});
        Client player(host);
        // A known player with the full balance is the first allowed outcome. Anything else must
        // have left both a log line and the file set aside, and the new player must be able to
        // play on.
        if (player.login["newPlayer"] == Json(0) && host.server.coins() == coins) continue;
        ++setAside;
        EXPECT_THAT(log.text(), HasSubstr("practice.db is damaged"));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "practice.db.damaged"));
        player.ask(3, 1, "enterslot", "{}", 1003);
        player.ask(3, 2, "spin", R"({"betNum":2})", 1003);
        host.advance(60s);
    }
    // Without this, a run in which no flip did damage would pass without ever reaching the checks
    // above.
    EXPECT_GT(setAside, 0);
}

TEST(ServerFacebookBinding, PaysOnceAndLeadsOnlyAProvenDeviceToTheOwner) {
    Host host;
    Client owner(host, "phone");
    const std::string bind = R"({"fbId":"77","fbName":"Ann","deviceId":"tablet","access_token":"t"})";
    EXPECT_EQ(owner.request(1, 3, "BindFaceBook", R"({"fbId":"77"})")["statusCode"], Json(3));
    EXPECT_EQ(owner.ask(1, 3, "BindFaceBook", bind), json(R"({"fbId":"77","coin":120000,"fbCoin":20000})"));
    EXPECT_EQ(owner.ask(1, 3, "BindFaceBook", bind), json(R"({"fbId":"77","coin":120000,"fbCoin":0})"));

    Client tablet(host, "tablet");
    const std::string login = R"({"fbId":"77","deviceId":"tablet"})";
    // The owner's binding named this tablet, but it came from the phone, so the login still leads
    // to the tablet's own account. The tablet's own binding is refused with -4, as the id has an
    // owner, yet it counts as proof: the same login then gives the owner's key.
    EXPECT_EQ(tablet.ask(1, 1, "login", login)["pkId"].text(), tablet.key);
    EXPECT_EQ(tablet.request(1, 3, "BindFaceBook", bind)["statusCode"], Json(-4));
    EXPECT_EQ(tablet.ask(1, 1, "login", login)["pkId"].text(), owner.key);
}

TEST(ServerControls, DropRefuseAndFilter) {
    Host host;
    Client client(host);
    host.server.filterReplies([](const std::string& msgid, const std::string&) {
        return std::vector{msgid, msgid};
    });
    client.send(loginFrame);
    EXPECT_THAT(client.frames(), ElementsAre("login", "login"));
    EXPECT_EQ(host.server.requests().back() + '#', loginFrame);
    // Brings back the normal replies, which the client made further down needs to learn its key
    // from its login.
    host.server.filterReplies({});

    host.server.setAccepting(false);
    EXPECT_TRUE(client.isOpen());
    host.server.dropConnections();
    EXPECT_FALSE(client.isOpen());
    EXPECT_FALSE(Client(host, "").isOpen());
    host.server.setAccepting(true);
    EXPECT_EQ(Client(host).key, client.key);
    // This counts open connections, not past ones: the first was dropped, and the temporary
    // clients are destroyed at the end of their statements.
    EXPECT_EQ(host.server.traffic().connections, 0u);

    EXPECT_THROW(PracticeServer({.tcpPort = host.server.tcpPort()}), std::runtime_error);
    EXPECT_THROW(PracticeServer({.httpPort = host.server.httpPort()}), std::runtime_error);
}

TEST(ServerFiles, AreTheContentTreeAndThePicturesAndNothingElse) {
    const glim::test::TempDir root;
    // Each file holds its own path as its text, so the body of a reply tells which file was
    // served.
    for (const char* name :
         {"content/public/flist", "res/cover/jpcover_1007.jpg", "res/cover/avatar_12.png", "secret"}) {
        std::filesystem::create_directories((root.path() / name).parent_path());
        std::ofstream(root.path() / name) << name;
    }
    Host host({.resourceRoot = root.path()});
    Client client(host);
    EXPECT_EQ(client.get("/quorvelGame/update/public/flist?dev=android").body, "content/public/flist");
    EXPECT_EQ(client.get("/quorvelGame/sharePic/jpcover_1007.JPG").body, "res/cover/jpcover_1007.jpg");
    EXPECT_EQ(client.get("/quorvelGame/avatar/avatar_12.png").body, "res/cover/avatar_12.png");
    // `secret` lies beside `content`, just outside the served tree. The paths try to reach it with
    // dots, with encoded dots and with a prefix that lacks its slash; the others ask for names
    // that match no file.
    for (const std::string path : {"update/../secret", "update/%2e%2e/secret", "update../secret",
                                   "update/flist1007", "avatar/avatar_13.png", "avatar/../../secret"})
        EXPECT_EQ(client.get("/quorvelGame/" + path).status, 404) << path;
}

}  // namespace
}  // namespace practice::test
