// What is the hollow's own: the gold rush, whose re-spins come with the paid spin and play under the gold
// that sticks, and the rainbow wheel.
#pragma once

#include "app/machine/kits/PrizeWheel.h"
#include "app/theme1019/BonusGameLayer.h"
#include "app/theme1019/Descriptor.h"

namespace glim::theme1019 {

class Machine : public MachineOf<describe, WheelMachine> {
public:
    // Four pots of gold fill the first reel of the board on show.
    bool checkFirstCol() const;

private:
    void onSpinStart(SpinKind kind) override;
    void readReply(SpinReply& reply) override;
    Task holdReels() override;
    Task onReelsAtRest() override;
    Task spinAgain() override;
    Task onLinesDrawn() override;
    fairy::BonusGameLayer& openWheel(Node& overlay) override;
    void onRoundEnd() override;

    void addImages(Cell cell, CellId id);

    std::vector<Outcome> spFreeSpins_;  // the re-spins of the paid reply on the reels
    bool specialState_ = false;         // from that reply until the re-spins' total is shown
    NodeGroup addImage_;                // the gold and wilds held in place, in the order they were laid
};

}  // namespace glim::theme1019
