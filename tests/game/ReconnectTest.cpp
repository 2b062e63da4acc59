// The way back from a lost connection, in a theme and in the lobby: the dialog, the cover and the new login,
// against a server that keeps the login's reply back, refuses it or answers.
#include "app/scenes/lobby/LevelScene.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

enum class Where { theme, lobby };
enum class Login { held, refused };

struct Reconnecting : PlayTest {
    void arrive(Where where) {
        if (where == Where::theme) return startIn(1001);
        start();
        drive::goToLobby(*game);
    }

    int logins() const { return static_cast<int>(requests("login").size()); }

    // From now on the login's replies are kept back, the last in `held`, or refused.
    void spoilLogins(Login login) {
        game->server().filterReplies([this, login](const std::string& id, const std::string& frame) {
            if (id != "login") return std::vector{frame};
            if (login == Login::held) {
                held = frame;
                return std::vector<std::string>();
            }
            Json reply = Json::parse(frame).value();
            reply.set("statusCode", 3);
            return std::vector{reply.dump()};
        });
    }

    // Until the login of the reconnect has gone out.
    void loseConnectionAndRefresh() {
        const int before = logins();
        game->server().dropConnections();
        game->until("Network_Offline");
        game->wait(0.5s);
        game->tap("refresh");
        game->until("the login", [&] { return logins() > before; });
    }

    Vec2 spinButton() const { return game->node("btn_spin").screenBox().center(); }

    std::string held;
};

TEST_F(Reconnecting, ALoginNeverAnsweredOrRefusedGivesUpAfterFifteenSecondsAndRefreshTriesAnew) {
    for (const Where where : {Where::theme, Where::lobby}) {
        for (const Login login : {Login::held, Login::refused}) {
            SCOPED_TRACE(fmt::format("{} {}", where == Where::theme ? "theme" : "lobby",
                                     login == Login::held ? "held" : "refused"));
            const TempDir player;  // a new one, whom the login leads into the theme
            options.dataDir = player.path();
            arrive(where);
            spoilLogins(login);
            loseConnectionAndRefresh();
            const Seconds sent = scheduler().now();
            game->until("Network_Offline", 16s);
            EXPECT_NEAR((scheduler().now() - sent).count(), 15, 0.05);
            EXPECT_FALSE(drive::find("Cover_LoadingLayer"));
            if (login == Login::held) {  // an answer that comes after all is too late
                game->server().sendRaw(held + "#");
                game->wait(1s);
                EXPECT_TRUE(drive::find("Network_Offline"));
            }

            game->server().filterReplies({});
            const int before = logins();
            game->wait(0.5s);
            game->tap("refresh");
            game->untilGone("Cover_LoadingLayer", 5s);
            EXPECT_EQ(logins(), before + 1);
            EXPECT_FALSE(drive::find("Network_Offline"));
            if (where == Where::lobby) {
                EXPECT_TRUE(dynamic_cast<LevelScene&>(stage().scene()).ready());
            } else {
                spin();
                settle();
                expectAtRest();
            }
            game.reset();
        }
    }
}

// Neither a tap on SPIN, nor a swipe on the reels, nor SPIN held for the auto-spin menu, nor a tap on the bet
// reaches the machine beneath.
TEST_F(Reconnecting, TheCoverTakesEveryTouchSoThatNoSpinStartsUnderIt) {
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"tap on SPIN", [&] { game->tap(spinButton()); }},
        {"swipe",
         [&] {
             const Vec2 middle = reels().screenBox().center();
             game->drag(middle, middle - Vec2{0, 200}, 0.2s);
         }},
        {"SPIN held",
         [&] {
             game->press(spinButton());
             game->wait(1.6s);
             game->release(spinButton());
         }},
        {"tap on the bet", [&] { game->tap("btn_add"); }},
    };
    for (const auto& [name, touch] : touches) {
        SCOPED_TRACE(name);
        const TempDir player;
        options.dataDir = player.path();
        arrive(Where::theme);
        const Coins bet = scene().hud().bets.totalBet();
        spoilLogins(Login::held);
        loseConnectionAndRefresh();

        touch();
        game->wait(1s);
        EXPECT_TRUE(requests("spin").empty());
        EXPECT_TRUE(scene().idle());
        EXPECT_FALSE(drive::find("auto_10"));
        EXPECT_EQ(scene().hud().bets.totalBet(), bet);

        game->server().filterReplies({});
        game->server().sendRaw(held + "#");
        game->untilGone("Cover_LoadingLayer");
        expectAtRest();
        game.reset();
    }
}

// The spin starts as the connection goes, so its request goes down with it; the re-login then ends the spin
// long before its own patience would.
TEST_F(Reconnecting, ASpinThatTheReLoginEndsGivesItsBetBackAtOnce) {
    arrive(Where::theme);
    game->press(spinButton());
    game->server().dropConnections();
    game->release(spinButton());
    ASSERT_FALSE(scene().idle());
    game->until("Network_Offline");
    game->wait(0.5s);
    game->tap("refresh");
    game->untilGone("Cover_LoadingLayer");
    EXPECT_TRUE(requests("spin").empty()) << "the request went down with the connection";
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(shownCoins(), game->server().coins());

    spin();
    settle();
    expectAtRest();
}

}  // namespace
}  // namespace glim::test
