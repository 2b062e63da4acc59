/*
 * Switches the bars between manual play, auto spin and free spins by showing layers and enabling
 * buttons. The auto-spin count goes through setAutoSpins, which picks the spin or the stop layer
 * from it. Two flags track the free-spin panel: one keeps its animations from repeating, the other
 * holds a pinned panel in place.
 */
#include "app/layer/play/Hud.h"

#include <fmt/format.h>

#include "app/layer/common/BuyCoinUI.h"
#include "app/layer/common/CoinUI.h"
#include "app/layer/common/HudScale.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

Hud::Hud(const std::function<void()>& onBuyCoins)
    : Layout("scene"), buyButton_(node("layer2").addChild<BuyCoinUI>(0, onBuyCoins)) {
    buyButton_.setPadPosition({568, 43});
    node("layer2").addChild<CoinUI>(0).setCoinPosition({180, 44});
    onTap("buycoins_btn", onBuyCoins);
    for (const char* bar : {"layer1", "layer2"}) node(bar).setScale(hudScale());
}

void Hud::enableButtons(bool enabled) {
    for (const char* name : {"btn_add", "btn_minus", "btn_maxbet", "btn_spin", "btn_freespin"}) {
        button(name).setEnabled(enabled);
    }
    // This must follow the loop, which would otherwise turn a pinned panel's button back on.
    if (freeSpinPanelPinned_) button("btn_freespin").setEnabled(false);
    button("btn_stop").setEnabled(enabled || autoSpinning());
    enableSideButtons(enabled);
}

void Hud::enableSideButtons(bool enabled) {
    for (const char* name : {"btn_i", "btn_lobby", "btn_option"}) button(name).setEnabled(enabled);
    buyButton_.enableBuyButton(enabled);
}

void Hud::showStopButton(bool shown) {
    node("stopspin_layer").setVisible(shown);
    node("auto_num_bg").setVisible(false);
    button("btn_stop").setEnabled(false);
}

void Hud::setAutoSpins(int left) {
    autoSpinLeft_ = left;
    autoSpinAtZero_ = false;
    node("spin_layer").setVisible(!autoSpinning());
    showStopButton(autoSpinning());
    if (!autoSpinning()) return;

    // showStopButton has just disabled the button and hidden the count, so both are turned on
    // again here, after it.
    enableStopButton();
    showAutoSpinCount(left);
}

void Hud::showAutoSpinCount(int left) {
    node("auto_num_bg").setVisible(true);
    for (const char* name : {"autoleft_label1", "autoleft_label2"}) label(name).setText(std::to_string(left));
}

void Hud::countAutoSpin(bool restAtZero) {
    if (!autoSpinning()) return;
    // With 3 left this makes 2. The last one goes to setAutoSpins(0), which brings back the spin
    // layer, unless it is to rest: then the layers stay, autoSpinning() turns false and
    // inAutoPlay() remains true.
    if (autoSpinLeft_ > 1 || !restAtZero) return setAutoSpins(autoSpinLeft_ - 1);
    autoSpinLeft_ = 0;
    autoSpinAtZero_ = true;
    button("btn_stop").setEnabled(false);
    showAutoSpinCount(0);
}

void Hud::endAutoSpinAtZero() {
    if (autoSpinAtZero_) setAutoSpins(0);
}

void Hud::showFreeSpinUI(int total, bool again) {
    // The exchange stands first because a true again would short-circuit it and leave the flag
    // unset.
    if (!std::exchange(freeSpinPanelIn_, true) || again) play("freespins_in");
    updateFreeSpin(total, total);
    setEveryFreeSpinWin({});
}

void Hud::pinFreeSpinUI(int total) {
    showFreeSpinUI(total);
    freeSpinPanelPinned_ = true;
    for (const char* name : {"normal_spin_layer", "maxbet_layer", "spin_layer"}) node(name).setVisible(false);
}

void Hud::updateFreeSpin(int left, int total) {
    label("spin_left_label").setText(fmt::format("{}/{}", left, total));
}

void Hud::setEveryFreeSpinWin(std::optional<Coins> win) {
    const Coins shown = win.value_or(0);
    label("totalbet_auto_label")
        .setText(shown > 1000 ? NumFormatTool::getResultNum(shown) : std::to_string(shown));
    // No win and a win of 0 both show 0, but only the second is captioned as a win.
    label("freespin_font").setText(win ? "Win" : "Good Luck!");
}

void Hud::showNormalUIFromFreeSpin() {
    if (freeSpinPanelPinned_) return;
    if (std::exchange(freeSpinPanelIn_, false)) play("freespins_out");
    showAutoSpinUI();
}

}  // namespace glim
