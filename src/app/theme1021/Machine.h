// What is the glade's own: the stars that bring experience, the storm of its free spins and the fairies'
// wheel.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/machine/Stars.h"
#include "app/machine/WheelAward.h"
#include "app/theme1021/BonusGameLayer.h"

namespace glim::theme1021 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    Task celebrateFreeSpins() override;
    void onLastFreeSpinShown() override;
    void onBonusRequested() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    StarExperience stars_;
    WheelAward award_;
    Handle<BonusGameLayer> wheel_;  // open from the request on
    NodeGroup storm_;
};

}  // namespace glim::theme1021
