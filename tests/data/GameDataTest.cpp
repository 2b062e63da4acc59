/*
 * Tests that GameData survives bad records and sudden death. killAfter makes a change in a child
 * process that then kills itself, and the test reads the store file again in its own process.
 * GameData is not handed the Store, so one is opened before it is used.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "app/publicdata/GameData.h"
#include "platform/storage/Store.h"
#include "tests/support/TempDir.h"

namespace glim {
namespace {

struct GameDataTest : testing::Test {
    test::TempDir folder;
    std::filesystem::path file = folder.path() / "store.db";
    GameData data;

    // SIGKILL runs no destructors, so only what the change itself has stored can be found later.
    // The child's copy of data dies with it, and the parent's stays untouched.
    void killAfter(const std::function<void()>& change) {
        const auto run = [&] {
            const Store store(file);
            data.loadData();
            change();
            std::raise(SIGKILL);
        };
        ASSERT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
    }
};

TEST_F(GameDataTest, UnusableRecordsBecomeTheDefaults) {
    Store store(file);
    // The last one is valid JSON, but its values have the wrong types, so even its gold of "5" is
    // dropped.
    for (const char* unusable : {"", "{}", "{\"gold", "[1]", R"({"gold": "5", "bgMusic": 1})"}) {
        store.set("userInfo", unusable);
        store.set("userSetting", unusable);
        data.loadData();
        EXPECT_EQ(Json::parse(store.text("userInfo")), Json::parse(R"({"pkid": "", "facebookId": "",
            "facebookName": "", "facebookPic": "", "exp": 1, "userlevel": 1, "gold": 1, "uid": 0})"));
        EXPECT_EQ(Json::parse(store.text("userSetting")),
                  Json::parse(R"({"soundOpend": true, "bgMusic": true, "isLocalSendMsg": false})"));
    }

    // A usable record that lacks a flag reads as false, unlike an unusable one, which gives the
    // default true.
    store.set("userSetting", R"({"bgMusic": true})");
    data.loadData();
    EXPECT_FALSE(data.getUserSetting().soundOpend);
}

TEST_F(GameDataTest, EveryChangeOutlivesAKill) {
    const std::vector<MapInfo> maps{{1003, 1, 0}, {1007, 5, 1}};
    // Too large for 32 bits, as is the time below.
    killAfter([&] { data.updateGoldExpLevel(5'000'000'000, 7, 3); });
    killAfter([&] { data.updateFacekBookId("id", "Ann"); });
    killAfter([&] { data.updateSetting({}, false); });
    killAfter([&] { data.setMapInfo(maps); });
    killAfter([&] { data.setTimeByName("updategifttime", 4'000'000'000); });

    const Store store(file);
    data.loadData();
    EXPECT_EQ(data.getUserInfo().gold, 5'000'000'000);
    EXPECT_EQ(data.getUserInfo().facebookName, "Ann");
    EXPECT_TRUE(data.getUserSetting().soundOpend);
    EXPECT_FALSE(data.getUserSetting().bgMusic);
    EXPECT_EQ(data.getMapInfo(), maps);
    EXPECT_EQ(data.gettimeByName("updategifttime"), 4'000'000'000);
}

TEST_F(GameDataTest, MissedBonusIsThereAfterAKillUntilItIsCleared) {
    const auto missedAtNextStart = [&] {
        const Store store(file);
        // -1 stands for no missed bonus, which keeps it apart from a win of 0.
        return data.hasMissedBonus() ? data.getMissedBonus().totalWin : -1;
    };
    killAfter([&] { data.recordMissedBonus(1003, 2500); });
    EXPECT_EQ(missedAtNextStart(), 2500);
    killAfter([&] { data.clearMissedBonus(); });
    EXPECT_EQ(missedAtNextStart(), -1);
    // A win of 0 leaves nothing to make up for, so it must not count as missed.
    killAfter([&] { data.recordMissedBonus(1003, 0); });
    EXPECT_EQ(missedAtNextStart(), -1);
}

}  // namespace
}  // namespace glim
