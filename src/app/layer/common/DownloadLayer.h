// Brings a theme's files up to date on the way into it, under its picture, a bar and a cancel button.
#pragma once

#include "app/layer/common/LoadingLayer.h"
#include "app/publicdata/update/Updater.h"

namespace glim {

// What the download needs of the lobby.
class DownloadHost {
public:
    // The theme's files are ready.
    virtual void checkToPlay(int themeId) = 0;

    // Set by the lobby when it opens a download, and cleared at every end of one.
    bool downloading = false;

protected:
    ~DownloadHost() = default;
};

// A failure closes it without a message.
class DownloadLayer : public BaseLayer {
public:
    // It must be added to the lobby, which then outlives it.
    DownloadLayer(int themeId, DownloadHost& lvscene);

private:
    void onOutcome(Updater::Outcome outcome);
    void askForNewerApp();
    void cancel();
    void end();

    int curtheme_;
    DownloadHost& lvscene_;
    LoadingLayer& loadlayer_;
    Updater updater_;
};

}  // namespace glim
