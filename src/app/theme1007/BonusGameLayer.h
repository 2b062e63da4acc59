// The wheel of nine sectors, on a stage with the four of the house whose portraits are its top prizes.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/WheelAward.h"

namespace glim::theme1007 {

constexpr int sectors = 9;

class BonusGameLayer : public FeatureScreen {
public:
    BonusGameLayer();

    // Waits for the player's press, however long. Ends when the prize has been on show for a while.
    Task play(WheelAward award);

private:
    void addHousehold();
    void addCandles();

    Sprite& disk_;
    Handle<Label> openNumLabel_;
};

}  // namespace glim::theme1007
