// A monkey at the controls, and a process that is killed at the worst moments.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "app/layer/common/LoadingLayer.h"
#include "app/scenes/lobby/LevelScene.h"
#include "tests/support/PlayTest.h"
#include "tests/support/Vandal.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

class Monkey : public PlayTest, public testing::WithParamInterface<int> {
protected:
    Monkey() { options.seed = GetParam(); }

    Vec2 anywhere() { return {random.real(0, screenSize().width), random.real(0, screenSize().height)}; }

    // Mostly on a button or a theme, or it would never get far.
    Vec2 target() {
        std::vector<Node*> targets = drive::shownNodes();
        std::erase_if(targets, [](Node* node) {
            return dynamic_cast<Button*>(node) ? !drive::reachable(*node)
                                               : drive::className(*node) != "ThemeSlot";
        });
        return targets.empty() || random.oneIn(6) ? anywhere() : random.pick(targets)->screenBox().center();
    }

    void act() {
        const int roll = random.between(1, 100);
        const Vec2 point = target();
        if (roll <= 50) {
            game->tap(point);
        } else if (roll <= 62 && drive::find("btn_spin")) {
            if (const auto scenarios = game->server().scenarios(); !scenarios.empty())
                game->force(random.pick(scenarios));
            spin();
        } else if (roll <= 68) {
            game->drag(point, point, 1.2s);
        } else if (roll <= 78) {
            game->drag(point, anywhere());
        } else if (roll == 79) {
            game->server().dropConnections();
        } else if (roll == 80) {
            game->type("Hello #1\n");
        } else if (roll <= 83 && game->server().hasPlayer()) {
            game->force(random.pick(game->server().serviceScenarios()));
        }
        game->wait(Seconds(random.oneIn(4) ? random.real(0, 4) : random.real(0, 0.3)));
    }

    void runWild() {
        start();
        game->until("MainScene");
        for (int i = 0; i < 1500 * endurance(); ++i) {
            act();
            if (i % 100 == 0) stage().draw();
        }
    }

    // What a player would do: reconnect, stop auto spin, close what is open, and spin once more.
    void recover() {
        game->server().filterReplies({});
        game->wait(6s);
        game->server().dropConnections();
        game->until("refresh");
        game->wait(0.5s);
        game->tap("refresh");
        game->wait(6s);
        if (drive::playScene()) drive::playScene()->hud().setAutoSpins(0);
        drive::goToLobby(*game);
        game->server().setCoins(100'000);
        drive::enter(*game, 1003);
        spin();
        settle();
        game->wait(6s);  // a forced jackpot is announced a little after its spin
        settle();
        spin();
        settle();
        expectAtRest();
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Monkey, CannotBreakTheGame) {
    runWild();
    recover();
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(1, 5), testing::PrintToStringParamName());

class MonkeyAndVandal : public Monkey {};

// Replies of every kind are damaged while the monkey opens every window.
TEST_P(MonkeyAndVandal, CannotCrashIt) {
    for (int life = 0; life < 8 * endurance(); ++life) {  // a lost first reply can leave a scene waiting
        start();
        drive::goToLobby(*game);
        game->server().filterReplies(Vandal(random.next(), 3));
        for (int i = 0; i < 200; ++i) act();
        stage().draw();
    }
    faults().missing.clear();  // a damaged reply may well name a picture that there is none of
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyAndVandal, testing::Range(1, 3), testing::PrintToStringParamName());

// The threads of this process; a child forked from one with several may find a lock held by a thread that
// it lacks, and wait for ever.
int threads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return 0;
}

struct Killed : PlayTest {
    // Under CTest each test has a process of its own; earlier tests in the same one leave the painter's and
    // the decoders' threads behind.
    void SetUp() override {
        if (threads() > 1) GTEST_SKIP() << "needs a process of its own, as CTest gives it";
    }

    // Plays that far in a process of its own, which is then killed.
    void killAfter(const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            guarded([&] {
                start();
                play();
                raise(SIGKILL);
            });
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void spinInto(const char* scenario) {
        game->until("the first theme", [] { return drive::playScene() && scene().idle(); });
        game->force(scenario);
        spin();
    }

    void expectToPlayOn(int theme) {
        drive::enter(*game, theme);
        spin();
        settle();
        expectAtRest();
    }
};

TEST_F(Killed, DuringASpinItKeepsTheWin) {
    killAfter([&] {
        spinInto("big");
        game->wait(1.5s);
    });
    start();
    drive::goToLobby(*game);
    EXPECT_GT(game->server().coins(), 100'000);
    expectToPlayOn(1003);
}

TEST_F(Killed, DuringABonusItTellsOfTheMissedWin) {
    killAfter([&] {
        spinInto("bonus");
        game->until("pick");
    });
    start();
    game->until("NewerGiftLayer");
    game->wait(1s);
    game->tap("close_btn");
    game->until("MissedBonusLayer");
    expectToPlayOn(1003);
}

TEST_F(Killed, DuringADownloadItDownloadsAgain) {
    killAfter([&] {
        drive::goToLobby(*game);
        dynamic_cast<LevelScene&>(stage().scene()).enterNewGame(1001);
        game->until("half of it", [] {
            const auto* screen = drive::find<LoadingLayer>();
            return screen && screen->layout().get<ProgressBar>("loadingbar_green").percent() > 30;
        });
    });
    start();
    expectToPlayOn(1001);
}

}  // namespace
}  // namespace glim::test
