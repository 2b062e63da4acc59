/*
 * Prepares the game behind the login scene: it completes the search path, preloads the sounds and
 * loads the game data, and run() then enters the scene.
 */
#include "app/MyApp.h"

#include "app/layer/common/Modules.h"
#include "app/layer/social/RateMeLayer.h"
#include "app/publicdata/Config.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

void completeSearchPath() {
    for (const char* folder : {"effect", "jackpot", "pay_table_line", "music", "sound"})
        searchPath().add(config().resourceDir / folder);

    const std::filesystem::path downloaded = config().dataDir / "res";
    searchPath().add(downloaded);
    // With a TotalThemeNum of 26 the last id is firstThemeId + 25. Each theme's downloaded folder
    // is added before its resource folder.
    for (int id = firstThemeId; id < firstThemeId + config().TotalThemeNum; ++id) {
        const std::string folder = fmt::format("theme{}", id);
        searchPath().add(downloaded / folder);
        searchPath().add(config().resourceDir / folder);
    }
}

}  // namespace

MyApp::MyApp() : stateFile_(config().dataDir / "data.txt", config().stateFileKey) {
    // Adds the sound folder, so it comes before the preloading.
    completeSearchPath();
    musicPlay_.preloadAllSound();
    gameData_.loadData();
    // The scene is looked up when the event comes, so the layer lands on the one shown then.
    scnet_.onRateReward.listen(scnet_, [] { stage().scene().addChild<RateMeLayer>(999, true); });
}

void MyApp::run() {
    enterScene("LoginScene");
}

}  // namespace glim
