/*
 * Takes a theme's update from the check to the download and reports to the lobby. The updater's
 * outcomes drive it: onOutcome starts the download, asks for a newer app, or ends the layer and,
 * on success, lets the lobby go on to the theme.
 */
#include "app/layer/common/DownloadLayer.h"

#include "app/layer/common/Common_Tip.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/util/DeviceServices.h"
#include "platform/scene/Stage.h"

namespace glim {

DownloadLayer::DownloadLayer(int themeId, DownloadHost& lvscene)
    : curtheme_(themeId),
      lvscene_(lvscene),
      loadlayer_(addChild<LoadingLayer>(0, themeId)),
      updater_(*this, Installation::ofTheme(themeId),
               {.timeout = 100s,
                .onProgress = [this](double share) { loadlayer_.setDownloadingPercent(100 * share); },
                .onOutcome = [this](Updater::Outcome outcome) { onOutcome(outcome); }}) {
    std::error_code ignored;
    std::filesystem::create_directories(updater_.installation().folder() / fmt::format("theme{}", themeId),
                                        ignored);

    loadlayer_.showDownloadingLayer();
    loadlayer_.setDownloadingPercent(1);
    loadlayer_.setCancleDLCallBack([this] { cancel(); });
    // Put off until the constructor has returned; if check returns false, the layer ends.
    after(0s, [this] {
        if (!updater_.check()) end();
    });
}

void DownloadLayer::onOutcome(Updater::Outcome outcome) {
    using enum Updater::Outcome;
    if (outcome == due) return updater_.download();
    if (outcome == needsNewerApp) return askForNewerApp();
    end();
    // The flag is already cleared here, while the layer itself still exists, because end only
    // schedules the removal.
    if (outcome == current || outcome == committed) lvscene_.checkToPlay(curtheme_);
}

void DownloadLayer::askForNewerApp() {
    auto& tip =
        stage().scene().addChild<Common_Tip>(999, "Need Update!", "Only avaliable in the latest version!");
    tip.setConfirmCallBack(DeviceServices::LaunchMarket);
    tip.setCancleCallBack(Callback<>(*this, [this] { cancel(); }));
}

void DownloadLayer::cancel() {
    musicPlay().playSound("xg_kaijm.mp3");
    updater_.installation().discardStaged();
    lvscene_.downloading = false;
    removeFromParent();
}

void DownloadLayer::end() {
    lvscene_.downloading = false;
    // Deferred because end can run inside a callback of updater_, a member that would be destroyed
    // together with the layer.
    after(0s, [this] { removeFromParent(); });
}

}  // namespace glim
