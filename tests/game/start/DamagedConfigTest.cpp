/*
 * Delivers a damaged copy of each configuration file by a content update and checks that the game
 * still gets to the machine and the lobby on the packaged copy. The readers table ties each file
 * to the call that reads it; the test runs playWith() for one file at a time, then compares what
 * that call gives with the packaged file and looks at the reported faults.
 */
#include "app/publicdata/GameData.h"
#include "app/publicdata/update/UpdateList.h"
#include "app/scenes/play/PlayScene.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "tests/game/start/StartTest.h"

namespace glim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each fixture is a copy that a content update may deliver: JSON, with one value of the wrong kind.
const std::filesystem::path fixtures = DAMAGED_CONFIG;

// The file name serves three times: for the damaged fixture, the packaged original and the
// downloaded copy.
struct Reader {
    const char* file;
    std::function<Json()> read;
};

const Reader readers[] = {
    {"armatureName.json", [] { return gameData().getArmartureNameInfo(); }},
    {"levelName.json", [] { return gameData().getlevelNameInfo(); }},
    {"init_boards.json", [] { return gameData().getInitialBoards(); }},
    {"move_param.json", [] { return gameData().getInitialMoveParams(); }},
    {"levelconfig.json", [] { return gameData().getLevelConfig(); }},
    {"levelconfig_feature.json", [] { return gameData().getLevelConfig(LevelConfigType::feature); }},
    {"levelconfig_gambler.json", [] { return gameData().getLevelConfig(LevelConfigType::gambler); }},
    {"levelconfig_Nothing.json", [] { return gameData().getLevelConfig(LevelConfigType::clean); }},
    {"pushconfig.json", [] { return gameData().getPushMsg(); }},
    {"themeName.json", [] { return gameData().getThemeNames(); }},
    {"version.json",
     [] {
         // Only the version number can be read back, so it is wrapped in an object; the test cuts
         // the packaged file down to the same shape.
         return Json::object({{"version", UpdateList::packaged().ver}});
     }},
};

struct DamagedConfigTest : StartTest {
    // A new player whose first update brings that file: the machine, then the lobby.
    void playWith(const std::string& file, const std::filesystem::path& dataDir) {
        // Has to be set before start(), so that each file meets a new player with no earlier
        // download.
        options.dataDir = dataDir;
        publish({.ver = 101, .files = {{file, readFile(fixtures / file).value()}}});
        start();
        http().network = [] { return Network::wifi; };
        game->until("the machine", [] {
            const auto* play = dynamic_cast<const PlayScene*>(&stage().scene());
            return play && play->idle();
        });
        enterScene("LevelScene");
        game->until("LobbyBars", 10s);
    }
};

TEST_F(DamagedConfigTest, ADownloadedFileOfTheWrongShapeIsReportedAndThePackagedCopyStandsIn) {
    for (const auto& [file, read] : readers) {
        SCOPED_TRACE(file);
        const TempDir dataDir;
        playWith(file, dataDir.path());
        const std::filesystem::path downloaded = dataDir.path() / "upd" / file;
        // Shows that the damaged copy is the one found first; otherwise the packaged content could
        // be read without the fallback being tried.
        EXPECT_EQ(searchPath().find(file), downloaded);

        const Json packaged =
            Json::parse(readFile(options.resourceRoot / "res/config" / file).value()).value();
        const Json got = read();
        EXPECT_EQ(got, std::string_view(file) == "version.json"
                           ? Json::object({{"version", packaged["version"]}})
                           : packaged);
        // Exactly one entry, which names the downloaded file and not the packaged one.
        EXPECT_THAT(faults().missing, ElementsAre(HasSubstr(downloaded.string())));
        // Emptied so that the next file's check sees only its own fault.
        faults() = {};
        // The game has to end before dataDir, which is destroyed when this pass ends.
        game.reset();
    }
}

}  // namespace
}  // namespace glim::test
