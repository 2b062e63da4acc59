// What is the station's own: the board refill, whose wilds orbit the middle of the reels before they land,
// and the wheel of planets.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1012/Descriptor.h"

namespace glim::theme1012 {

class Machine : public MachineOf<describe> {
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    bool refills_ = false;
    Coins winnum_ = 0;
};

}  // namespace glim::theme1012
