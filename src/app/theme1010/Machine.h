// What is the circus's own: the lights round its reels, and the prize wheel.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1010/TurnableGame.h"

namespace glim::theme1010 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    Coins readBonus(const Json& result) override;
    Task presentBonus() override;
    Task fetchResult();

    WheelResult result_;
};

}  // namespace glim::theme1010
