// What is the greenwood's own: the lock chain with its meter, and the arrow game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1022/ArrowBonus.h"
#include "app/theme1022/PowerMeter.h"

namespace glim::theme1022 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    void onSpinStart(SpinKind) override;
    void readReply(SpinReply& reply) override;
    Task holdReels() override;
    Task spinAgain() override;

    Task celebrateFreeSpins() override;
    void fillFreeSpinStart(Layout& popup, int count) override;
    Task showFreeSpin(int stillToCome) override;

    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void fillBonusEnd(Layout& popup) override;

    void onRoundEnd() override;
    bool roundGoesOn() const override { return continueSpin_; }

    void lockCells();
    void cover(Cell cell);

    PowerMeter& meter_;
    NodeGroup addImage_;  // the covers
    int power_ = 0;
    bool conSpin_ = false;       // the last reply asks for a re-spin
    bool continueSpin_ = false;  // the spin about to start is one
    bool endedChain_ = false;    // the result on the reels came from one
    ArrowBonus bonusData_;
};

}  // namespace glim::theme1022
