// The bars above and below the reels, and their three sets of controls: manual play, auto spin, free spins.
#pragma once

#include "app/layer/play/BetControls.h"
#include "app/layer/play/SpinButton.h"

namespace glim {

class BuyCoinUI;

class Hud : public Layout {
public:
    explicit Hud(const std::function<void()>& onBuyCoins);

    BetControls bets{*this};
    SpinButton spinButton{*this};

    void enableAllButtons() { enableButtons(true); }
    // The stop button stays on during auto spin.
    void disableAllButtons() { enableButtons(false); }
    // Those that neither spin nor change the bet: paytable, lobby, options, buy.
    void enableSideButtons(bool enabled);

    // The stop button of a manual spin; it is shown disabled.
    void showStopButton(bool shown);
    void enableStopButton() { button("btn_stop").setEnabled(true); }

    bool autoSpinning() const { return autoSpinLeft_ > 0; }
    // Auto spin runs, or the feature that its last spin won is still open.
    bool inAutoPlay() const { return autoSpinning() || autoSpinAtZero_; }
    // 0 ends auto spin. The controls follow.
    void setAutoSpins(int left);
    // Uses one up, if auto spin runs. With `restAtZero` the last one leaves the count at 0 and auto spin's
    // controls up, for a feature that is still open, until `endAutoSpinAtZero`.
    void countAutoSpin(bool restAtZero = false);
    void endAutoSpinAtZero();
    // Auto spin's controls and count, while it runs: the stop button may have hidden them on a stored spin.
    void showAutoSpinUI() {
        if (autoSpinning()) setAutoSpins(autoSpinLeft_);
    }

    // The free-spin panel.
    // With `again`, its entry plays once more, though it is in.
    void showFreeSpinUI(int total, bool again = false);
    void updateFreeSpin(int left, int total);
    // Without a win it wishes luck.
    void setEveryFreeSpinWin(std::optional<Coins> win);
    void showNormalUIFromFreeSpin();
    // The panel comes in for good, in place of the bet and spin controls.
    void pinFreeSpinUI(int total);

private:
    void enableButtons(bool enabled);

    BuyCoinUI& buyButton_;
    void showAutoSpinCount(int left);

    int autoSpinLeft_ = 0;
    bool autoSpinAtZero_ = false;
    bool freeSpinPanelIn_ = false;
    bool freeSpinPanelPinned_ = false;
};

}  // namespace glim
