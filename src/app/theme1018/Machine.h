// What is the lion's own: the sweeping light that lays wilds into paid spins, and the column wild of free
// spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1018/Descriptor.h"

namespace glim::theme1018 {

class Machine : public MachineOf<describe> {
    void onSpinStart(SpinKind kind) override;
    Task holdReels() override;
    Task onReelsAtRest() override;
    Task onLinesDrawn() override;
    Seconds pauseAfterFreeSpin() const override;
    void onRoundEnd() override;

    Task sweepLight(std::vector<Cell> targets);
    void puff(Node& floor, Cell target);
    void genNewWild(Cell target);
    Vec2 aim(Cell target) const { return grid().center(target) + Vec2{0, -1}; }
    void raiseColumnWilds();

    NodeGroup randWildArray_;  // until the reels come to rest
    std::vector<Cell> hiddenCells_;
    int freeSpinsShown_ = 0;
    bool wildLongPlaying_ = false;
};

}  // namespace glim::theme1018
