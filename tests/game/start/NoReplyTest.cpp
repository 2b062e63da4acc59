#include "app/scenes/play/PlayScene.h"
#include "platform/scene/Stage.h"
#include "tests/support/GameTest.h"

namespace glim::test {
namespace {

struct Damage {
    const char* msgid;
    const char* unusable;  // a `param` that does not read
};

const Damage damages[] = {
    {"login", R"({"pkId": "", "uid": "guest", "newPlayer": 1})"},
    {"enterHall", R"({"coin": 5, "mapInfo": {"mapId": 1003}})"},
    {"enterslot", R"({"baseBet": 100, "bets": [], "coin": 5})"},
};

struct NoReplyTest : GameTest {
    // The first reply of that id is refused, or comes unusable; the rest pass.
    void damageFirst(const Damage& damage, bool refused) {
        game->server().filterReplies(
            [this, damage, refused](const std::string& msgid, const std::string& frame) {
                if (msgid != damage.msgid || damaged++ > 0) return std::vector{frame};
                Json reply = Json::parse(frame).value();
                reply.set("statusCode", refused ? 3 : 0);
                if (!refused) reply.set("param", Json::parse(damage.unusable).value());
                return std::vector{reply.dump()};
            });
    }

    bool alerted() const {
        return drive::find("Common_Tip") && game->text("caption_label") == "ALERT!" &&
               game->text("content_label") == "Please check you network!";
    }

    static bool playing() {
        const auto* play = dynamic_cast<const PlayScene*>(&stage().scene());
        return play && play->idle();
    }

    int damaged = 0;
};

TEST_F(NoReplyTest, AfterFifteenSecondsWithoutAUsableAnswerTheAlertOffersToTryAgain) {
    for (const Damage& damage : damages) {
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", damage.msgid, refused ? "refused" : "unusable"));
            const TempDir dataDir;
            options.dataDir = dataDir.path();
            const bool inLobby = std::string_view(damage.msgid) == "enterHall";
            if (inLobby) {  // a returning player's
                start();
                game->until("the first machine", playing);
            }
            start();
            damaged = 0;
            damageFirst(damage, refused);
            game->until("the damaged reply", [this] { return damaged > 0; });

            game->wait(14.8s);
            EXPECT_FALSE(alerted());
            game->wait(0.3s);
            ASSERT_TRUE(alerted());
            game->tap("ok_btn");
            if (inLobby)
                game->until("LobbyBars", 5s);
            else if (std::string_view(damage.msgid) == "login")
                game->untilGone("LoginScene", 5s);  // the refused login made the player all the same
            else
                game->until("the machine", playing, 5s);
            EXPECT_FALSE(alerted());
            game.reset();
        }
    }
}

// The connection goes down while the lobby waits for its hall: the reconnect's cover stands alone at 59 %,
// with no alert over it, and the login that ends it asks for the hall again.
TEST_F(NoReplyTest, TheHallsAlertWaitsWhileTheReconnectShows) {
    start();
    game->until("the first machine", playing);
    start();
    game->server().filterReplies([this](const std::string& msgid, const std::string& frame) {
        if (msgid != "enterHall") return std::vector{frame};
        ++damaged;
        return std::vector<std::string>();
    });
    game->until("the lost hall", [this] { return damaged > 0; });
    game->server().setAccepting(false);
    game->server().dropConnections();
    game->until("Network_Offline");
    game->tap("refresh");
    game->wait(20s);
    EXPECT_FALSE(alerted());
    EXPECT_FALSE(drive::find("Network_Offline"));

    game->server().filterReplies({});
    game->server().setAccepting(true);
    game->until("LobbyBars", 10s);
    EXPECT_FALSE(alerted());
}

}  // namespace
}  // namespace glim::test
