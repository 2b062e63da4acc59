// The first scene: under the cover it updates the shared content and loads the code packages.
// Whatever goes wrong, the application starts.
#pragma once

#include "app/layer/common/Cover_LoadingLayer.h"
#include "app/publicdata/update/Updater.h"

namespace glim {

class UpdateScene : public Scene {
public:
    // `startApp` is to replace this scene.
    explicit UpdateScene(std::function<void()> startApp);

    void onEntered() override;

private:
    void onOutcome(Updater::Outcome outcome);
    void ask(std::string caption, std::string content, std::function<void()> onOk);
    void putInstalledToUse();
    void runOut();

    std::function<void()> startApp_;
    Cover_LoadingLayer& cover_;
    Updater updater_;
};

}  // namespace glim
