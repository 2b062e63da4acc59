// The lobby's two bars: which of their buttons the settings show, and the windows that those open.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class LevelScene;

class LobbyBars : public Layout {
public:
    explicit LobbyBars(LevelScene& lobby);

    // The connect button, or the friends button once an account is bound.
    void showFacebookButton();

private:
    void applySwitches();
    void bindButtons();
    void onFacebook();

    LevelScene& lobby_;
};

}  // namespace glim
