// What is the sleigh's own: the three re-spins that a paid spin may bring, with its sleighs and bells held
// under their covers, and the bonus of sixteen tokens that ends in free spins or a pick of the multiplier.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1023/Descriptor.h"
#include "app/theme1023/TokenGame.h"

namespace glim::theme1023 {

class Machine : public MachineOf<describe> {
    void readReply(SpinReply& reply) override;
    Task spinAgain() override;
    Task onReelsAtRest() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void onFreeSpinsBegin() override { addFreeSpinEft(); }
    void onLastFreeSpinShown() override { removeFreeSpinEft(); }
    void onRoundEnd() override;

    void addFreeSpinEft();
    void removeFreeSpinEft();
    // Covers every cell of a held symbol on the board now at rest, in place of the last step's covers.
    void lockWildBigCells();
    void endLockCellEvent();

    std::vector<Board> addBoards_;
    NodeGroup lockBoard_;
    Handle<Armature> fseft_;
    TokenBonus bonus_;
};

}  // namespace glim::theme1023
