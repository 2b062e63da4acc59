/*
 * Plays what follows a level-up as one task, each step waiting until the window before it is gone.
 * The themes still locked are noted on entry by checkLockedThemes, which must come before run, or
 * no theme is announced.
 */
#include "app/scenes/play/LevelUpChain.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/ThemeTitles.h"
#include "app/layer/play/LevelUpLayer.h"
#include "app/layer/play/UnlockTheme.h"
#include "app/layer/social/RateMeLayer.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {

LevelUpChain::LevelUpChain(MachineHost& scene, std::function<void(int)> gotoNewLevel)
    : Component(scene.overlay()), scene_(scene), gotoNewLevel_(std::move(gotoNewLevel)) {}

void LevelUpChain::checkLockedThemes(int level) {
    for (const MapInfo& theme : gameData().getMapInfo()) {
        // A theme that opens at level 10 is noted at level 9, but not at level 10.
        if (theme.openLevel > level) lockedThemes_.insert(theme.mapId);
    }
}

// The argument is taken by value because the task outlives the call that started it.
Task LevelUpChain::run(LevelUp levelUp) {
    Counters& counters = scene_.counters();
    ExpBar& bar = scene_.expBar();
    co_await waitUntil([&] { return bar.level() >= bar.targetLevel() && counters.scoreUpdate_Over(); });

    musicPlay().playSound("ty_levelup.mp3", 2s);
    co_await gone(openWindow(levelUp));

    // The balance is read after the window has closed, so coins that came in meanwhile are kept.
    counters.countCoinsTo(counters.balance() + levelUp.award);
    co_await gone(scene_.overlay().addChild<CoinPileLayer>(999, 3));
    co_await checkRateApp();
    co_await checkUnlockTheme(levelUp.level);
}

Node& LevelUpChain::openWindow(LevelUp levelUp) {
    constexpr int depth = 2;
    const bool mayShare = config().FaceBookUnlocked && !gameData().getUserInfo().facebookId.empty();
    if (mayShare) return scene_.overlay().addChild<LevelUpShare>(depth, levelUp.level, levelUp.award);
    return scene_.overlay().addChild<LevelUpLayer>(depth, levelUp.level, levelUp.award);
}

Task LevelUpChain::checkRateApp() {
    if (config().RateAppKeyValue != RateAppKey::Go) co_return;
    co_await gone(scene_.overlay().addChild<RateMeLayer>(999, false));
}

// One theme a level-up; another that opened with it waits for the next.
Task LevelUpChain::checkUnlockTheme(int level) {
    for (const MapInfo& theme : gameData().getMapInfo()) {
        // The level is tested first, so a theme that is still locked stays in the set. The erase
        // makes sure that each is announced once.
        if (theme.openLevel > level || !lockedThemes_.erase(theme.mapId)) continue;
        auto& window = scene_.overlay().addChild<UnlockTheme>(99);
        window.setThemeImg(themeCover(theme.mapId));
        // The id is copied, so the callback does not depend on the loop's reference.
        window.confirmCallback = [this, id = theme.mapId] { gotoNewLevel_(id); };
        co_await gone(window);
        break;
    }
}

}  // namespace glim
