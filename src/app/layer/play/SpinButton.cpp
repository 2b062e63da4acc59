/*
 * Turns touches on the spin controls into either a tap or an auto-spin choice. Pressing starts a
 * one-second job; releasing before it fires raises tapped, and otherwise the menu opens and stays
 * after the finger lifts.
 */
#include "app/layer/play/SpinButton.h"

#include "app/publicdata/MusicPlay.h"

namespace glim {

SpinButton::SpinButton(Layout& hud) : Component(hud), hud_(hud) {
    for (const char* control : {"spin_btn", "free_spin_btn"}) {
        hud.onControl(control, [this](Button&, ControlEvent event) { onSpinClicked(event); });
    }
    hud.onControl("autospin_btn", [this](Button& entry, ControlEvent event) {
        // The entries count only while the menu is open.
        if (event == ControlEvent::touchUpInside && autoSpinLayerVisible_) setAutoSpin(entry.tag());
    });
    hud.onTap("maxbet_btn", [this] { cancleAutoSpinLayer(); });
}

void SpinButton::cancleAutoSpinLayer() {
    hold_.cancel();
    if (std::exchange(autoSpinLayerVisible_, false)) hud_.play("Default Timeline");
}

void SpinButton::onSpinClicked(ControlEvent event) {
    if (event == ControlEvent::touchDown) {
        cancleAutoSpinLayer();
        musicPlay().playSound("gq_spin.mp3");
        hold_ = after(1s, [this] { openMenu(); });
    } else if (event == ControlEvent::dragExit || event == ControlEvent::touchCancel) {
        cancleAutoSpinLayer();
    } else if (event == ControlEvent::touchUpInside && !autoSpinLayerVisible_) {
        // Without this the pending hold would still open the menu after the spin had begun.
        cancleAutoSpinLayer();
        tapped.raise();
    }
}

void SpinButton::openMenu() {
    musicPlay().playSound("gq_autospin.mp3", 2s);
    autoSpinLayerVisible_ = true;
    hud_.play("spin sub menu");
}

void SpinButton::setAutoSpin(int tag) {
    constexpr int counts[] = {10, 50, 100, 200, 500};
    musicPlay().playSound("gq_spin.mp3");
    cancleAutoSpinLayer();
    // Tags run from 1 to 5, so tag 3 gives 100 spins; a tag outside that range gives 10.
    autoSpinChosen.raise(counts[tag >= 1 && tag <= 5 ? tag - 1 : 0]);
}

}  // namespace glim
