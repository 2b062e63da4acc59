// The lobby's rewarded video: showing one, claiming its coins, and the waits between videos.
#pragma once

#include <optional>

#include "app/publicdata/util/Adverts.h"
#include "platform/ui/Layout.h"

namespace glim {

class LevelScene;

// Both waits are kept as start times in the store, so they outlast the lobby and the application.
class VideoAdverts : public Component {
public:
    explicit VideoAdverts(LevelScene& lobby);

    void load();
    // Keeps the advert button and its countdown up to date from now on.
    void attach(Layout& layout);
    void onInbox();
    void showVideo();

private:
    void loadVideo();
    void onShown(const VideoAdState& state);
    void tick();

    LevelScene& lobby_;
    Handle<Layout> layout_;
    bool m_firstAdReq = true;  // a failed load may be tried once more
};

}  // namespace glim
