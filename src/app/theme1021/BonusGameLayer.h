// The fairies' wheel, beside the table of its prizes.
#pragma once

#include "app/machine/PrizeWheel.h"

namespace glim::theme1021 {

class BonusGameLayer : public PrizeWheel {
public:
    BonusGameLayer();

private:
    WheelMotion motionTo(int sector) const override;
    void showPrize(Coins prize) override;
};

}  // namespace glim::theme1021
