// The coins that the player's throne has earned, in a layout's "coin_label", and their "getcoin_btn".
#pragma once

#include "app/layer/common/WindowHost.h"
#include "app/layer/tournament/Lists.h"

namespace glim {

class PrizePool {
public:
    PrizePool(Layout& layout, WindowHost& lvscene);

    void show(Coins meBetPool);

private:
    void onPrizes(const Json& param);

    Label& label_;
    WindowHost& lvscene_;
    Query prize_;
};

}  // namespace glim
