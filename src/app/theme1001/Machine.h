// What is the wild west's own: the gun that shoots wilds, the long wild, the rain, the fuse and the
// analytics.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1001/Fuse.h"

namespace glim::theme1001 {

class Machine : public SlotMachineLayer {
public:
    Machine();
    ~Machine() override;

private:
    void readReply(SpinReply& reply) override;
    Task holdReels() override;
    Task onLinesDrawn() override;
    std::unique_ptr<BigWinLayer> makeBigWin(const BigWin& win) override;
    Task celebrateFreeSpins() override;
    Seconds pauseAfterFreeSpin() const override;

    void gunFire(Armature& gun, Cell target);
    void startRain();

    Fuse& fuse_;
    bool wildLongPlaying_ = false;
};

}  // namespace glim::theme1001
