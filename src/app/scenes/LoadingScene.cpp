/*
 * Shows one of two loading screens, picked by a stored value, and runs its bar from 1 to 99 on a
 * timer. Only then does it release what is unused and enter the scene that the target maps to.
 */
#include "app/scenes/LoadingScene.h"

#include "app/layer/common/Cover_LoadingLayer.h"
#include "app/layer/common/LoadingLayer.h"
#include "app/layer/common/Modules.h"
#include "app/publicdata/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

std::string_view moduleOf(TARGETSCENE_GO target) {
    switch (target) {
        case TARGETSCENE_GO::GAMESCENE: return "MainScene";
        case TARGETSCENE_GO::GAMBLERSCENE: return "MainSceneGambler";
        // LEVELSCENE ends here too.
        default: return "LevelScene";
    }
}

}  // namespace

LoadingScene::LoadingScene(TARGETSCENE_GO targetscene) {
    if (store().integer(GotoLevelFromWhereKey) == 1)
        load(addChild<Cover_LoadingLayer>(0), targetscene);
    else
        load(addChild<LoadingLayer>(0), targetscene);
}

template <class Screen>
Task LoadingScene::load(Screen& loadlayer, TARGETSCENE_GO targetscene) {
    // Drawn once, so the pace is even: 99 steps and a closing wait make 100 ticks, about 3 s at
    // 0.03 s each.
    const Seconds tick = 0.01s * dice().between(2, 4);
    for (int percent = 1; percent <= 99; ++percent) {
        co_await wait(tick);
        loadlayer.setLoadingPercent(percent);
    }
    co_await wait(tick);
    stage().releaseUnused();
    enterScene(moduleOf(targetscene));
}

}  // namespace glim
