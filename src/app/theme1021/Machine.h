// What is the glade's own: the stars that bring experience, the storm of its free spins and the fairies'
// wheel.
#pragma once

#include "app/machine/Stars.h"
#include "app/machine/kits/PrizeWheel.h"
#include "app/theme1021/BonusGameLayer.h"

namespace glim::theme1021 {

class Machine : public WheelMachine {
public:
    Machine();

private:
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    Task celebrateFreeSpins() override;
    void onLastFreeSpinShown() override;
    fairy::BonusGameLayer& openWheel(Node& overlay) override;

    StarExperience stars_;
    NodeGroup storm_;
};

}  // namespace glim::theme1021
