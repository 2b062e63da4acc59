// The spin button: a tap spins, and a hold of one second opens the auto-spin menu.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class SpinButton : public Component {
public:
    explicit SpinButton(Layout& hud);

    // Calls off a hold, and closes the menu.
    void cancleAutoSpinLayer();

    Event<> tapped;
    Event<int> autoSpinChosen;

private:
    void onSpinClicked(ControlEvent event);
    void openMenu();
    void setAutoSpin(int tag);

    Layout& hud_;
    Job hold_;
    bool autoSpinLayerVisible_ = false;
};

}  // namespace glim
