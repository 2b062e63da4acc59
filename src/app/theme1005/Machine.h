// What is the pastry shop's own: the cakes that some paid spins bring, and the free spins' count as a
// picture.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1005/CakeScreen.h"
#include "app/theme1005/Descriptor.h"

namespace glim::theme1005 {

class Machine : public MachineOf<describe> {
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    void fillFreeSpinStart(Layout& popup, int count) override;

    // The board's own win first, then the pick, then the award acted out on the reels.
    Task serveCake(AddBoard cake);
    Task jumpBadge(CakeType type, Vec2 from);
    Task layWildLabels(const CellString& symbol);

    std::optional<AddBoard> cake_;
};

}  // namespace glim::theme1005
