// The wheel of nine sectors, on a stage with the four of the house whose portraits are its top prizes.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim::theme1007 {

struct WheelAward {
    static constexpr int sectors = 9;

    int index = 1;     // the sector
    Coins betNum = 0;  // its prize, before the bet multiplier

    // Throws JsonError.
    static WheelAward parse(const Json& json);
};

class BonusGameLayer : public BaseLayer {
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
