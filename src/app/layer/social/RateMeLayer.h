// Asks the player to rate the game or, once that is done, hands out the reward.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class RateMeLayer : public Window {
public:
    explicit RateMeLayer(bool isRated);

private:
    void rate();
    void collect();
    void onReward(Coins total);

    bool inComing_ = false;
};

}  // namespace glim
