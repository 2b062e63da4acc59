// What is the orchard's own: the energy bar that the bonus symbols fly to, free spins asked for one at a time
// with wilds that stick until they end, and the apple game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1026/AppleGame.h"
#include "app/theme1026/EnergyBar.h"

namespace glim::theme1026 {

// The cells that a reply names, each once, less those off the board; an entry without a place names none.
std::vector<Cell> positionsOf(const Json& list, const ReelGrid& grid);

// The machine decides the big win of a whole free round from its total, at 5 and 10 times the bet.
BigWinClass freeRoundBigWin(Coins total, Coins totalBet, BigWinClass told);

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;

    Task celebrateFreeSpins() override;
    Task showFreeSpin(int stillToCome) override;
    Seconds pauseAfterFreeSpin() const override;

    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void fillBonusEnd(Layout& popup) override;

    void onRoundEnd() override;

    int checkUpdateEnergy();
    int lockScatter2Cells();

    EnergyBar& energy_;
    int engnum_ = 0;
    Coins poolnum_ = 0;
    std::vector<Cell> scatte1pos_;  // the scatters that won the free spins
    std::vector<Cell> scatter2pos_;
    std::vector<Cell> lockBoard_;
    NodeGroup lockImages_;
    int freeSpinLeft_ = -1;
    BigWinClass toldBigWin_ = BigWinClass::none;  // as the last free-spin reply named it
    bool fsChanged_ = false;
    int newLocks_ = 0;
    AppleCards cards_;
    int multiplier_ = 0;
};

}  // namespace glim::theme1026
