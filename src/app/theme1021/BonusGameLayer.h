// The fairies' wheel of nine sectors, beside the table of its prizes. It is spun once, by the player.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/machine/WheelAward.h"

namespace glim::theme1021 {

constexpr int sectors = 9;

class BonusGameLayer : public BaseLayer {
public:
    BonusGameLayer();

    // Waits for the player's press, however long. Ends when the prize has been on show for a while.
    Task play(WheelAward award);

private:
    void showLabel(Coins prize);

    Sprite& disk_;
};

}  // namespace glim::theme1021
