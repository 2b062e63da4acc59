/*
 * Brings the installed content up to date before the application starts. onEntered() starts the
 * check, and onOutcome() takes each result: it asks the player, downloads, or puts the installed
 * files to use. The application then starts through startApp_, at once, on a dialog's cancel, or
 * after runOut() has moved the bar to its goal.
 */
#include "UpdateScene.h"

#include "CodePackage.h"
#include "app/layer/common/Common_Tip.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/util/DeviceServices.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

// Where the login screen takes the bar over.
constexpr double Dest_Percentage = 50;

}  // namespace

// cover_ is declared before updater_, so it exists before the progress callback can use it. A
// share of 0.5 sets the bar to 25.
UpdateScene::UpdateScene(std::function<void()> startApp)
    : startApp_(std::move(startApp)),
      cover_(addChild<Cover_LoadingLayer>(0)),
      updater_(*this, Installation::shared(),
               {.serverFolder = "public/",
                .timeout = 10s,
                .onProgress = [this](double share) { cover_.setLoadingPercent(Dest_Percentage * share); },
                .onOutcome = [this](Updater::Outcome outcome) { onOutcome(outcome); }}) {
    cover_.setLoadingPercent(1);
}

void UpdateScene::onEntered() {
    if (!updater_.check()) startApp_();
}

void UpdateScene::onOutcome(Updater::Outcome outcome) {
    switch (outcome) {
        using enum Updater::Outcome;
        case needsNewerApp:
            return ask("New Version!", "Update to latest version to continue!", DeviceServices::LaunchMarket);
        case due:
            // On Wi-Fi the download starts unasked; otherwise the player has to agree first.
            if (http().isWifiAvailable()) return updater_.download();
            return ask("New updates!", "Click OK to update your game!", [this] { updater_.download(); });
        case unreachable: return runOut();
        // After a failed update too, what is already installed is put to use.
        case current:
        case committed:
        case failed: guarded([this] { putInstalledToUse(); }); return runOut();
    }
}

void UpdateScene::ask(std::string caption, std::string content, std::function<void()> onOk) {
    auto& tip = addChild<Common_Tip>(5, std::move(caption), std::move(content));
    tip.setConfirmCallBack(std::move(onOk));
    // Declining does not hold the player back: the application starts without the download.
    tip.setCancleCallBack(startApp_);
}

void UpdateScene::putInstalledToUse() {
    Installation& installation = updater_.installation();
    if (!installation.verify()) return;

    // A copy, because loading a package can change config() while the loop is still running.
    const std::string key = config().codePackageKey;  // a package's own settings have no say in whom to trust
    for (const auto& file : installation.installed().stage)
        if (file.isCodePackage) loadCodePackage(installation.folder() / file.name, key);
    installation.removeRetired();
    searchPath().forget();
}

void UpdateScene::runOut() {
    eachFrame([this](Seconds) {
        // One step a frame: from 1 it takes 49 frames to reach 50, and the next one starts the
        // application.
        if (cover_.loadingPercent() < Dest_Percentage)
            return cover_.setLoadingPercent(cover_.loadingPercent() + 1);
        // The frame calls stop first, so that startApp_ is not called again on the next frame.
        stopAll();
        startApp_();
    });
}

}  // namespace glim
