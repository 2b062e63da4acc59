// The rainbow wheel, with its prize above it and the four greatest prizes beside it.
#pragma once

#include "app/machine/PrizeWheel.h"

namespace glim::theme1019 {

class BonusGameLayer : public PrizeWheel {
public:
    BonusGameLayer();

private:
    WheelMotion motionTo(int sector) const override;
    void showPrize(Coins prize) override;
    void initBonusPic();

    GlyphLabel& prize_;
};

}  // namespace glim::theme1019
