// What the server has granted is not lost to a request that it refuses once, or whose reply goes astray, and
// whatever it still owes is shown when it is paid.
#include "app/layer/lobby/MissedBonusLayer.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/core/Log.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using testing::HasSubstr;

struct Case {
    int theme;
    std::string scenario;
    std::string refused;  // the message of the feature's request that the full disk refuses
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << caseName(c.theme, c.scenario);
}

struct FeatureRequest : PlayTest, testing::WithParamInterface<Case> {
    // The same seeded game on a disk of its own, which is full from the trigger's reply until the feature's
    // request has been refused once, when `refuseOnce`. Gives the balance at rest.
    void play(bool refuseOnce, Coins& balance) {
        TempDir& data = refuseOnce ? folder : roomy;
        options.dataDir = data.path();
        FullDisk disk{data.path() / "practice"};
        startIn(GetParam().theme);
        const log::Capture log;
        game->force(GetParam().scenario);
        if (refuseOnce) {
            // As the trigger's reply leaves.
            game->server().filterReplies([&disk](const std::string& msgid, const std::string& frame) {
                if (msgid == "spin") disk.fill();
                return std::vector{frame};
            });
        }
        spin();
        if (refuseOnce) {
            const std::string refusal =
                fmt::format(R"("msgid":"{}","param":{{}},"statusCode":500)", GetParam().refused);
            // Playing on as a player would, who may have to press a start.
            for (Seconds waited{}; log.text().find(refusal) == std::string::npos; waited += 0.5s) {
                ASSERT_LT(waited, 60s) << "the feature's request was never refused";
                game->wait(0.5s);
                drive::tapWhatIsAsked(*game);
            }
            game->server().filterReplies({});
            EXPECT_TRUE(drive::find("Cover_LoadingLayer")) << "the player sees that the game waits";
            game->wait(3s);
            disk.free();
        }
        settle();
        EXPECT_FALSE(drive::find<MissedBonusLayer>()) << "nothing was left owed";
        expectAtRest();
        balance = shownCoins();
        game.reset();
    }

    TempDir roomy;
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
struct FeatureRequestGivenUp : PlayTest {
    Coins play(const TempDir& data, bool keepFull) {
        options.dataDir = data.path();
        FullDisk disk{data.path() / "practice"};
        startIn(1001);
        game->force("free");
        if (keepFull) {
            game->server().filterReplies([&disk](const std::string& msgid, const std::string& frame) {
                if (msgid == "spin") disk.fill();
                return std::vector{frame};
            });
        }
        spin();
        if (keepFull) {
            game->until("Cover_LoadingLayer", 30s);
            game->server().filterReplies({});
            game->until(
                "the player let go", [] { return scene().idle(); }, ServerLink::persistence);
            EXPECT_FALSE(drive::find("Cover_LoadingLayer"));
            game->tap("close_btn");  // of the dialog that offers to try again
            EXPECT_EQ(shownCoins(), game->server().coins());
            balanceLetGo = shownCoins();
            disk.free();
        } else {
            settle();
        }
        spin();
        if (keepFull) {
            game->until("MissedBonusLayer", 30s);
            owedShown = game->text("win_label");
        }
        settle();
        expectAtRest();
        const Coins balance = shownCoins();
        game.reset();
        return balance;
    }

    std::string owedShown;
    Coins balanceLetGo = 0;
};

TEST_F(FeatureRequestGivenUp, WhatTheServerStillOwedIsToldWhenItIsPaid) {
    TempDir roomy;
    const Coins roomyBalance = play(roomy, false);
    EXPECT_EQ(play(folder, true), roomyBalance);
    // The spin after it loses, as every spin that is not forced does.
    const Coins bet = 450;
    EXPECT_EQ(owedShown, "$" + NumFormatTool::getResultNum(roomyBalance - (balanceLetGo - bet)));
}

}  // namespace
}  // namespace glim::test
