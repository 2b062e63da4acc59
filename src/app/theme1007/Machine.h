// What is the manor's own: the wheel, and the bats that bring it and take it away.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1007/Bats.h"
#include "app/theme1007/BonusGameLayer.h"
#include "app/theme1007/Descriptor.h"

namespace glim::theme1007 {

class Machine : public MachineOf<describe> {
    Task celebrateBonus() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    Task closeBonusGame() override;

    Bats& releaseBats(int fewest, int most);
    Task playFlyBird();

    WheelAward award_;
    Handle<Bats> bats_;  // those that wait behind the start pop-up
    Handle<BonusGameLayer> wheel_;
};

}  // namespace glim::theme1007
