// What is the pirates' own: the big cards of paid spins, and the cannon that lays the wilds of free spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1002/Fusion.h"

namespace glim::theme1002 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    Task holdReels() override;
    Task onReelsAtRest() override;
    Task onLinesDrawn() override;
    Task celebrateFreeSpins() override;
    void onLastFreeSpinShown() override { calmSea(); }
    void onRoundEnd() override { calmSea(); }

    Task playBigGun();
    void genNewWild(Cell target);
    Task playBigCard(Fusion fusion);
    Task runOutGuns();
    void calmSea();

    Armature& bg_;
    Sprite& frame_;
    NodeGroup wildArray_;
    Task gunsComingOut_;
    bool fused_ = false;
};

}  // namespace glim::theme1002
