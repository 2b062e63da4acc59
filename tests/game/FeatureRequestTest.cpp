// What the server has granted is not lost to a request that it refuses once, or whose reply goes astray, and
// whatever it still owes is shown when it is paid.
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "app/layer/lobby/MissedBonusLayer.h"
#include "app/publicdata/NumFormatTool.h"
#include "app/scenes/lobby/LevelScene.h"
#include "platform/core/Log.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Enter.h"
#include "tools/drive/Player.h"

namespace glim::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Case {
    int theme;
    std::string scenario;
    std::string refused;  // the message of the feature's request that the full disk refuses
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << caseName(c.theme, c.scenario);
}

// The same seeded game, each time on a disk of its own, which a test may fill as the trigger's reply leaves.
struct OnItsOwnDisk : PlayTest {
    void startOn(const TempDir& data, int theme, const std::string& scenario) {
        options.dataDir = data.path();
        disk.emplace(data.path() / "practice");
        startIn(theme);
        game->force(scenario);
    }
    // Plays on as a player would, who may have to press a start, until the feature's request has been
    // refused.
    void untilRefused(const log::Capture& log, const std::string& msgid) {
        const std::regex refusal(
            fmt::format(R"("msgid":"{}","param":\{{"askNum":\d+,"reqNum":\d+\}},"statusCode":500)", msgid));
        for (Seconds waited{}; !std::regex_search(log.text(), refusal); waited += 0.5s) {
            ASSERT_LT(waited, 60s) << "the feature's request was never refused";
            game->wait(0.5s);
            drive::tapWhatIsAsked(*game);
        }
    }
    // The missed-bonus notice, past the starter pack that a game started anew offers first.
    void untilTheNotice() {
        game->until("the notice", [this] {
            if (drive::find("NewerGiftLayer") && drive::find("close_btn")) game->tap("close_btn");
            return drive::find<MissedBonusLayer>() != nullptr;
        });
    }
    void fillAsTheTriggersReplyLeaves() {
        game->server().filterReplies([this](const std::string& msgid, const std::string& frame) {
            if (msgid == "spin") disk->fill();
            return std::vector{frame};
        });
    }
    Coins balanceAtTheEnd() {
        expectAtRest();
        const Coins balance = shownCoins();
        game.reset();
        disk.reset();
        return balance;
    }

    std::optional<FullDisk> disk;
    TempDir roomy;
};

struct FeatureRequest : OnItsOwnDisk, testing::WithParamInterface<Case> {
    // Full from the trigger's reply until the feature's request has been refused once, when `refuseOnce`.
    void play(bool refuseOnce, Coins& balance) {
        startOn(refuseOnce ? folder : roomy, GetParam().theme, GetParam().scenario);
        const log::Capture log;
        if (refuseOnce) fillAsTheTriggersReplyLeaves();
        spin();
        if (refuseOnce) {
            untilRefused(log, GetParam().refused);
            game->server().filterReplies({});
            EXPECT_TRUE(drive::find("Cover_LoadingLayer")) << "the player sees that the game waits";
            game->wait(3s);
            disk->free();
        }
        settle();
        EXPECT_FALSE(drive::find<MissedBonusLayer>()) << "nothing was left owed";
        balance = balanceAtTheEnd();
    }
};

TEST_P(FeatureRequest, RefusedOnceIsAskedAgainAndEndsAsOnARoomyDisk) {
    Coins roomyBalance = 0, refusedBalance = 0;
    play(false, roomyBalance);
    play(true, refusedBalance);
    EXPECT_EQ(refusedBalance, roomyBalance);
}

INSTANTIATE_TEST_SUITE_P(Themes, FeatureRequest,
                         testing::Values(Case{1001, "free", "spin"}, Case{1003, "bonus", "bonusGame"},
                                         Case{1022, "chain", "spin"}, Case{1020, "bonus", "bonusGame"},
                                         Case{1026, "free", "spin"}),
                         [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

// The disk stays full for as long as the machine asks for the free spins: it lets the player go, and the
// next spin, which the server pays them into, tells of them before its balance counts in. The same seeded
// game on a roomy disk, with that spin after the free spins, ends at the same balance.
struct FeatureRequestGivenUp : OnItsOwnDisk {
    // Where the player stands at the end, as shown.
    struct Standing {
        Coins coins;
        int level;
        std::string experience;
        bool operator==(const Standing&) const = default;
    };
    friend void PrintTo(const Standing& standing, std::ostream* out) {
        *out << standing.coins << " at level " << standing.level << ", " << standing.experience;
    }

    Coins play(const TempDir& data, bool keepFull, const std::string& scenario = "free") {
        startOn(data, 1001, scenario);
        if (keepFull) {
            giveUp();
        } else {
            spin();
            settle();
        }
        spin();
        if (keepFull) {
            game->until("MissedBonusLayer", 30s);
            owedShown = game->text("win_label");
        }
        settle();
        expectAtRest();
        standing = {shownCoins(), scene().expBar().level(), game->text("percent_label")};
        EXPECT_EQ(standing.level, game->server().level());
        return balanceAtTheEnd();
    }

    // The trigger's spin, and the free spins asked for until the player is let go.
    void giveUp() {
        fillAsTheTriggersReplyLeaves();
        spin();
        game->until("Cover_LoadingLayer", 30s);
        game->server().filterReplies({});
        game->until(
            "the player let go", [] { return scene().idle(); }, ServerLink::persistence);
        EXPECT_FALSE(drive::find("Cover_LoadingLayer"));
        game->tap("close_btn");  // of the dialog that offers to try again
        EXPECT_EQ(shownCoins(), game->server().coins());
        balanceLetGo = shownCoins();
        disk->free();
    }

    std::string owedShown;
    Coins balanceLetGo = 0;
    Standing standing{};
};

TEST_F(FeatureRequestGivenUp, WhatTheServerStillOwedIsToldWhenItIsPaid) {
    const Coins roomyBalance = play(roomy, false);
    EXPECT_EQ(play(folder, true), roomyBalance);
    // The spin after it loses, as every spin that is not forced does.
    const Coins bet = 450;
    EXPECT_EQ(owedShown, "$" + NumFormatTool::getResultNum(roomyBalance - (balanceLetGo - bet)));
}

// What the free spins would have given beside their wins is paid with them: their experience, and the award
// of the level that it reaches.
TEST_F(FeatureRequestGivenUp, TheRoundIsPaidWithTheLevelThatItReaches) {
    play(roomy, false, "free-level-up");
    const Standing roomyStanding = standing;
    play(folder, true, "free-level-up");
    EXPECT_EQ(standing, roomyStanding);
}

// A player who goes back to the lobby instead is told of what the hall's reply paid of them, and only once.
TEST_F(FeatureRequestGivenUp, WhatTheHallPaysOfItIsToldInTheLobby) {
    startOn(folder, 1001, "free");
    giveUp();
    const auto toLobby = [this] {
        game->tap("btn_lobby");
        game->until("LevelScene", 30s);
        game->until(
            "the hall", [] { return dynamic_cast<LevelScene&>(stage().scene()).ready(); }, 30s);
        game->wait(3s);  // the lobby's windows have had their time
    };
    toLobby();
    EXPECT_GT(game->server().coins(), balanceLetGo) << "the hall paid the free spins";
    EXPECT_EQ(dynamic_cast<LevelScene&>(stage().scene()).shownCoins(), game->server().coins());
    ASSERT_TRUE(drive::find<MissedBonusLayer>());
    EXPECT_EQ(game->text("win_label"),
              "$" + NumFormatTool::getResultNum(game->server().coins() - balanceLetGo));
    game->tap("ok_btn");

    drive::enter(*game, 1001);
    toLobby();
    EXPECT_FALSE(drive::find<MissedBonusLayer>());
}

// The threads of this process; a child forked from one with several may find a lock held by a thread that
// it lacks, and wait for ever.
int threads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return 0;
}

struct Stop {
    Case feature;
    bool killed;  // or quit
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << caseName(stop.feature.theme, stop.feature.scenario) << (stop.killed ? " killed" : " quit");
}

// The disk fills as the trigger's reply leaves, and the game is killed, or quit, while it asks for the
// feature. Nothing is stored meanwhile, so the game cannot know what it was owed: started again once the
// disk is freed, it tells of what the hall paid of it, once, and ends at the balance of the same game on a
// roomy disk.
struct StoppedWhileAsking : OnItsOwnDisk, testing::WithParamInterface<Stop> {
    void SetUp() override {
        // Under CTest each test has a process of its own; earlier tests in the same one leave threads behind.
        if (GetParam().killed && threads() > 1)
            GTEST_SKIP() << "needs a process of its own, as CTest gives it";
    }

    // The balance that the server had when the game stopped.
    Coins stopWhileAsking() {
        const Case& feature = GetParam().feature;
        if (!GetParam().killed) return askUntilStopped(feature);
        const std::filesystem::path told = folder.path() / "balance";
        const pid_t child = fork();
        if (child == 0) {
            const Coins balance = askUntilStopped(feature);
            std::ofstream(told) << balance;
            raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        Coins balance = 0;
        std::ifstream(told) >> balance;
        return balance;
    }

    Coins askUntilStopped(const Case& feature) {
        startOn(folder, feature.theme, feature.scenario);
        const log::Capture log;
        fillAsTheTriggersReplyLeaves();
        spin();
        untilRefused(log, feature.refused);
        game->server().filterReplies({});
        game->wait(20s);
        EXPECT_TRUE(drive::find("Cover_LoadingLayer")) << "it still asks";
        const Coins balance = game->server().coins();
        game.reset();
        disk.reset();
        return balance;
    }

    // Started again: the lobby, past the starter pack.
    Coins startAgainAndReadTheNotice() {
        start();
        untilTheNotice();
        shownAmount = game->text("win_label");
        game->tap("ok_btn");
        return dynamic_cast<LevelScene&>(stage().scene()).shownCoins();
    }

    std::string shownAmount;
};

TEST_P(StoppedWhileAsking, StartedAgainItTellsOfWhatTheHallPaidOnce) {
    const Coins stopped = stopWhileAsking();
    const Coins inTheLobby = startAgainAndReadTheNotice();
    EXPECT_EQ(inTheLobby, game->server().coins());
    EXPECT_EQ(shownAmount, "$" + NumFormatTool::getResultNum(inTheLobby - stopped));
    drive::enter(*game, GetParam().feature.theme);
    drive::goToLobby(*game);
    game->wait(3s);
    EXPECT_FALSE(drive::find<MissedBonusLayer>()) << "once";
    game.reset();

    startOn(roomy, GetParam().feature.theme, GetParam().feature.scenario);
    spin();
    settle();
    EXPECT_EQ(balanceAtTheEnd(), inTheLobby);
}

// The hall's reply that pays the round is lost with the connection, and the game logs in again: the hall that
// it then asks for has nothing left to pay, and the notice still tells of what the first paid.
TEST_P(StoppedWhileAsking, StartedAgainItTellsOfWhatALostHallReplyPaid) {
    const Coins stopped = stopWhileAsking();
    start();
    bool dropped = false;
    game->server().filterReplies([&dropped](const std::string& msgid, const std::string& frame) {
        if (msgid != "enterHall" || std::exchange(dropped, true)) return std::vector{frame};
        return std::vector<std::string>();
    });
    game->until("the hall's reply", [&] { return dropped; });
    dropAndRefresh();
    untilTheNotice();
    EXPECT_EQ(game->text("win_label"), "$" + NumFormatTool::getResultNum(game->server().coins() - stopped));
}

INSTANTIATE_TEST_SUITE_P(Themes, StoppedWhileAsking,
                         testing::Values(Stop{{1001, "free", "spin"}, true},
                                         Stop{{1001, "free", "spin"}, false},
                                         Stop{{1003, "bonus", "bonusGame"}, true},
                                         Stop{{1003, "bonus", "bonusGame"}, false}),
                         [](const auto& info) {
                             return caseName(info.param.feature.theme, info.param.feature.scenario) +
                                    (info.param.killed ? "_killed" : "_quit");
                         });

// The server is slow once: the first try of a request of the round goes unanswered until the game has asked
// again, and its answer to the second try comes only after the game has asked for the next. Each reply names
// the request that it answers, so the game takes each spin once, in its turn, and asks for none past the
// round: it shows what the same game shows with a prompt server, and ends at the server's balance.
struct LateReply : OnItsOwnDisk, testing::WithParamInterface<Case> {
    struct Played {
        std::vector<std::vector<std::string>> boards;  // as the reels come to rest, spin by spin
        Coins balance = 0;
    };

    Played play(const TempDir& data, std::optional<int> slowRequest) {
        startOn(data, GetParam().theme, GetParam().scenario);
        if (slowRequest) answerLate(*slowRequest);
        Played played;
        bool spinning = false;
        const auto noteRest = [&] {
            if (std::exchange(spinning, reels().spinning()) && !spinning)
                played.boards.push_back(boardShown());
        };
        spin();
        // Playing as a player would, half a second to each reaction, and looking at every frame.
        for (Seconds waited{}; !scene().idle(); waited += 0.5s) {
            EXPECT_LT(waited, 300s) << "the round does not end";
            if (waited >= 300s) break;
            game->until("a reaction", [&, frames = 0]() mutable {
                noteRest();
                return ++frames >= 30;
            });
            drive::tapWhatIsAsked(*game);
        }
        settle();
        expectAtRest();
        EXPECT_EQ(shownCoins(), game->server().coins());
        played.balance = balanceAtTheEnd();
        return played;
    }

    // The pictures in the reels' window, column by column.
    std::vector<std::string> boardShown() {
        std::vector<std::string> board;
        const ReelGrid& grid = reels().grid();
        for (int column = 1; column <= grid.colnum; ++column)
            for (int row = 1; row <= grid.rownum; ++row) {
                const Sprite* symbol = reels().symbolAt({column, row});
                board.push_back(symbol ? symbol->image().name : "");
            }
        return board;
    }

    // The reply to that request of the round (1 the first after the paid spin) comes late.
    void answerLate(int slowRequest) {
        game->server().filterReplies(
            [slowRequest, replies = 0, firstTry = std::string(), secondTry = std::string()](
                const std::string& msgid, const std::string& frame) mutable {
                if (msgid != "spin") return std::vector{frame};
                const int answers = replies++;  // 0 for the paid spin
                if (answers == slowRequest) {
                    firstTry = frame;
                    return std::vector<std::string>();
                }
                if (answers == slowRequest + 1) {
                    secondTry = frame;
                    return std::vector{firstTry};
                }
                if (answers == slowRequest + 2) return std::vector{secondTry, frame};
                return std::vector{frame};
            });
    }
};

TEST_P(LateReply, IsNotTakenForTheNextRequest) {
    const Played prompt = play(roomy, std::nullopt);
    ASSERT_GT(prompt.boards.size(), 3u);
    const Played slow = play(folder, 2);
    EXPECT_EQ(slow.boards, prompt.boards);
    EXPECT_EQ(slow.balance, prompt.balance);
}

INSTANTIATE_TEST_SUITE_P(Themes, LateReply,
                         testing::Values(Case{1026, "free", "spin"}, Case{1022, "chain", "spin"}),
                         [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

// The answer to a paid spin does not reach the game in time. The reply comes only after the game has given up
// on it and the player has spun again, just ahead of the reply to that spin; or it is lost with the
// connection and the player logs in again, and comes on the new one; or the server, whose disk was full,
// refuses the spin only after the game has given up on it and the player has spun again. Every paid spin is
// the first request of its round alike, but each request has its own number: the late answer is not taken
// for the next spin's, whose board, feature and balance are the server's.
enum class Astray { late, lostWithConnection, refusedLate };

struct PaidSpinReplyAstray {
    std::string scenario;
    Astray astray;
};

void PrintTo(const PaidSpinReplyAstray& c, std::ostream* out) {
    *out << c.scenario
         << (c.astray == Astray::late                 ? " late"
             : c.astray == Astray::lostWithConnection ? " lost with the connection"
                                                      : " refused late");
}

struct PaidSpinAnsweredLate : OnItsOwnDisk, testing::WithParamInterface<PaidSpinReplyAstray> {};

TEST_P(PaidSpinAnsweredLate, IsNotTakenForTheNextPaidSpin) {
    const Astray astray = GetParam().astray;
    startOn(folder, 1001, GetParam().scenario);
    game->server().filterReplies([this, replies = 0, late = std::string()](const std::string& msgid,
                                                                           const std::string& frame) mutable {
        if (msgid != "spin") return std::vector{frame};
        if (replies++ == 0) {
            late = frame;
            disk->free();
            return std::vector<std::string>();
        }
        if (replies == 2) return std::vector{late, frame};
        return std::vector{frame};
    });
    if (astray == Astray::refusedLate) disk->fill();
    spin();
    if (astray == Astray::lostWithConnection) {
        game->wait(2s);
        reconnect();
    }
    game->until(
        "the spin given up", [] { return scene().idle(); }, ServerLink::patience + 5s);
    settle();

    const log::Capture log;
    game->force("line");
    spin();
    settle();
    expectAtRest();
    EXPECT_EQ(shownCoins(), game->server().coins());
    EXPECT_GT(shownWin(), 0) << "the board on the reels is the one that the server dealt";
    EXPECT_THAT(log.text(), Not(HasSubstr(R"("statusCode":3)")))
        << "no feature is asked for that was not won";
    EXPECT_FALSE(drive::find("Cover_LoadingLayer"));
}

INSTANTIATE_TEST_SUITE_P(Spins, PaidSpinAnsweredLate,
                         testing::Values(PaidSpinReplyAstray{"quiet", Astray::late},
                                         PaidSpinReplyAstray{"free", Astray::late},
                                         PaidSpinReplyAstray{"quiet", Astray::lostWithConnection},
                                         PaidSpinReplyAstray{"free", Astray::lostWithConnection},
                                         PaidSpinReplyAstray{"quiet", Astray::refusedLate}),
                         [](const auto& info) {
                             const Astray astray = info.param.astray;
                             return info.param.scenario + (astray == Astray::late ? "_Late"
                                                           : astray == Astray::lostWithConnection
                                                               ? "_Lost"
                                                               : "_RefusedLate");
                         });

// The disk fills after some of the free spins have been shown, one at a time, and the player is let go and
// goes to the lobby or spins again, or quits while the game asks. The notice tells of what the balance that
// the player last saw did not hold: the free spins that were shown count in as the machine lets go, not
// before.
enum class Then { toLobby, spinAgain, quit };

void PrintTo(Then then, std::ostream* out) {
    *out << (then == Then::toLobby ? "to the lobby" : then == Then::spinAgain ? "spun again" : "quit");
}

struct FreeSpinsLetGoPartWay : OnItsOwnDisk, testing::WithParamInterface<Then> {
    // The balance shown at the end of it, and the notice of the next start, or the lobby's or the spin's.
    Coins askUntilStopped() {
        startOn(folder, 1026, "free");
        game->server().filterReplies(
            [this, replies = 0](const std::string& msgid, const std::string& frame) mutable {
                if (msgid == "spin" && ++replies == 4) disk->fill();  // the paid spin's and three free spins'
                return std::vector{frame};
            });
        spin();
        for (Seconds waited{}; !drive::find("Cover_LoadingLayer"); waited += 0.5s) {
            EXPECT_LT(waited, 60s) << "the game never asked again";
            if (waited >= 60s) break;
            game->wait(0.5s);
            drive::tapWhatIsAsked(*game);
        }
        game->server().filterReplies({});
        EXPECT_NE(gameData().getMissedBonus().totalWin, 0) << "a free spin that won was shown";
        if (GetParam() == Then::quit) {
            game->wait(20s);
            const Coins seen = shownCoins();
            game.reset();
            disk->free();
            return seen;
        }
        game->until(
            "the player let go", [] { return scene().idle(); }, ServerLink::persistence + 5s);
        game->tap("close_btn");  // of the dialog that offers to try again
        EXPECT_EQ(shownCoins(), game->server().coins());
        disk->free();
        return shownCoins();
    }
};

TEST_P(FreeSpinsLetGoPartWay, TheNoticeTellsOfWhatTheBalanceHadNotShown) {
    Coins seen = askUntilStopped();
    if (GetParam() == Then::spinAgain) {
        seen -= scene().hud().bets.totalBet();
        spin();
        game->until("MissedBonusLayer", 30s);
    } else {
        if (GetParam() == Then::quit) {
            start();
        } else {
            game->tap("btn_lobby");
        }
        untilTheNotice();
    }
    EXPECT_EQ(game->text("win_label"), "$" + NumFormatTool::getResultNum(game->server().coins() - seen));
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeSpinsLetGoPartWay,
                         testing::Values(Then::toLobby, Then::spinAgain, Then::quit), [](const auto& info) {
                             switch (info.param) {
                                 case Then::toLobby: return "ToLobby";
                                 case Then::spinAgain: return "SpunAgain";
                                 case Then::quit: return "Quit";
                             }
                             return "";
                         });

}  // namespace
}  // namespace glim::test
