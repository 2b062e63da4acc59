// What is the valley's own: the stone game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1008/Descriptor.h"
#include "app/theme1008/StoneRows.h"

namespace glim::theme1008 {

class Machine : public MachineOf<describe> {
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    StoneRows bonusData_;
};

}  // namespace glim::theme1008
