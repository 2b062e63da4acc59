// What is the sea's own: the wilds that whirl onto a paid spin, the frame of the free spins and the shell
// game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1004/ShellGame.h"

namespace glim::theme1004 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    void onFreeSpinsBegin() override;
    void onLastFreeSpinShown() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    bool whirls_ = false;  // the spin on the reels ends in the whirl
    Handle<Armature> freeSpinBg_;
    ShellOutcome shells_;
};

}  // namespace glim::theme1004
