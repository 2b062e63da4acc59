// What is the bazaar's own: the token game, a coin that names the picks and then twelve curtained stalls.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1013/Descriptor.h"

namespace glim::theme1013 {

class Machine : public MachineOf<describe> {
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    int coin_ = 0;               // the picks that the coin shows
    std::vector<Coins> picks_;   // what each pick opens on, in turn
    std::vector<Coins> others_;  // what the stalls left closed show
};

}  // namespace glim::theme1013
