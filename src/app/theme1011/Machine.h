// What is the storm's own: the temple's moving frame, and the lightning that plays behind it through the free
// spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"

namespace glim::theme1011 {

class StormBackdrop;

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    void onFreeSpinsBegin() override { doFreeSpinEft(); }
    void onLastFreeSpinShown() override { stopFreeSpinEft(); }
    void onRoundEnd() override;

    void doFreeSpinEft();
    void stopFreeSpinEft();

    StormBackdrop* storm_ = nullptr;
    Vec2 home_;  // where a shake brings the machine back to
};

}  // namespace glim::theme1011
