// What is the temple's own: the pyramid game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1003/Descriptor.h"
#include "app/theme1003/PyramidRound.h"

namespace glim::theme1003 {

class Machine : public MachineOf<describe> {
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    std::vector<PyramidRound> rounds_;
};

}  // namespace glim::theme1003
