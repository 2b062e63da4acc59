/*
 * Turns the plus, minus and maximum buttons into an index into bets_. Touching a stepper starts a
 * timer: letting go early moves one step, and holding on jumps to the end. Each change goes
 * through select, which keeps the label in step with the index.
 */
#include "app/layer/play/BetControls.h"

#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

BetControls::BetControls(Layout& hud) : Component(hud), hud_(hud) {
    hud.onControl("add_btn", [this](Button&, ControlEvent event) { onStepper(plus_, event); });
    hud.onControl("minus_btn", [this](Button&, ControlEvent event) { onStepper(minus_, event); });
    hud.onTap("maxbet_btn", [this] { onMaxBet(); });
}

void BetControls::setBets(Coins baseBet, std::vector<int> bets, Coins wantedTotal) {
    basebet_ = baseBet;
    bets_ = std::move(bets);
    // Compares totals: with a base bet of 50, a wanted 500 finds the bet 10. Without a match the
    // third bet is taken, or the last of a shorter list.
    const auto wanted = std::ranges::find(bets_, wantedTotal, [&](int bet) { return bet * baseBet; });
    select(wanted != bets_.end() ? static_cast<int>(wanted - bets_.begin()) : std::min(2, last()));
}

void BetControls::onStepper(Stepper& stepper, ControlEvent event) {
    if (event == ControlEvent::touchDown) {
        musicPlay().playBtnEft();
        // Within half a second of a tap no hold timer starts, so quick tapping only ever steps.
        if (stepper.justTapped.active()) return;
        stepper.hold = after(0.8s, [this, &stepper] {
            stepper.heldToEnd = true;
            select(stepper.direction > 0 ? last() : 0);
        });
        return;
    }
    // These two leave the hold running; the events that get past here end it.
    if (event == ControlEvent::dragEnter || event == ControlEvent::dragOutside) return;

    stepper.hold.cancel();
    const bool wasHeld = std::exchange(stepper.heldToEnd, false);
    if (event == ControlEvent::dragExit) musicPlay().playBtnEft();
    if (event != ControlEvent::touchUpInside) return;
    // After a jump the release must not step too, or plus would wrap from the last bet to the
    // first.
    if (!wasHeld) {
        stepper.justTapped = after(0.5s, [] {});
        select((betIndex_ + stepper.direction + last() + 1) % (last() + 1));
    } else if (stepper.direction < 0) {
        musicPlay().playBtnEft();
    }
}

void BetControls::onMaxBet() {
    musicPlay().playBtnEft();
    hud_.node("maxbet_on_layer").setVisible(true);
    select(last());
}

void BetControls::select(int index) {
    betIndex_ = index;
    hud_.label("label_totalbet").setText(NumFormatTool::getResultNum(totalBet()));
}

}  // namespace glim
