// What is Lola's own: her moods beside the board, and the prize wheel that leads to coins, free spins or
// cards.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1024/WheelPrize.h"

namespace glim::theme1024 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void onRoundEnd() override;

    Armature& girl_;
    WheelPrize prize_;
};

}  // namespace glim::theme1024
