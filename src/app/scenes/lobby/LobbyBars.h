// The lobby's two bars: which of their buttons the settings show, and the windows that those open.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class LevelScene;

class LobbyBars : public Layout {
public:
    explicit LobbyBars(LevelScene& lobby);

private:
    void applySwitches();
    void bindButtons();
    void onFacebook();
    void showFacebookButton();

    LevelScene& lobby_;
};

}  // namespace glim
