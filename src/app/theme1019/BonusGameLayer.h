// The rainbow wheel of nine sectors, with its prize above it and the four greatest prizes beside it. It is
// spun once, by the player.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/machine/WheelAward.h"

namespace glim::theme1019 {

constexpr int sectors = 9;

class BonusGameLayer : public BaseLayer {
public:
    BonusGameLayer();

    // Waits for the player's press, however long. Ends when the prize has been on show for a while.
    Task play(WheelAward award);

private:
    void initBonusPic();

    Sprite& disk_;
    GlyphLabel& prize_;
};

}  // namespace glim::theme1019
