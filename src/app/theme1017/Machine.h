// What is the lantern street's own: the red envelopes after some paid spins, the dragon's breath that turns
// the high symbols of a free spin wild, and the fireworks over its free spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/machine/kits/AddBoard.h"
#include "app/theme1017/Descriptor.h"

namespace glim::theme1017 {

class Machine : public MachineOf<describe> {
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    Task celebrateFreeSpins() override;

    // The board's own win first, then the envelopes, then the award acted out.
    Task openEnvelopes(AddBoard pick);
    // A marker flies onto every cell of the symbol that counts as wild.
    Task showChangeWild(const AddBoard& pick);
    // Every high symbol of the free spin becomes the wild, cell by cell.
    Task executeFreeSpecialEvent();
    Task breathe(Cell cell, Seconds delay);

    std::optional<AddBoard> addBoard_;
};

}  // namespace glim::theme1017
