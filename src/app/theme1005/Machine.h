// What is the pastry shop's own: the cakes that some paid spins bring, and the free spins' count as a
// picture.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1005/CakeScreen.h"

namespace glim::theme1005 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    // What the server has settled for the cakes, and the spin's award with it.
    struct Cake {
        CakeType type;
        Coins award = 0;
        CellString changeEle;        // for a wild cake
        std::vector<WinLine> lines;  // for a wild cake; the others keep the board's own
    };

    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    void fillFreeSpinStart(Layout& popup, int count) override;

    // The board's own win first, then the pick, then the award acted out on the reels.
    Task serveCake(Cake cake);
    Task jumpBadge(CakeType type, Vec2 from);
    Task layWildLabels(const CellString& symbol);

    std::optional<Cake> cake_;
};

}  // namespace glim::theme1005
