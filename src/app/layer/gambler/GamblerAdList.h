// The King of Gamblers' banner on the lobby's pages, with the prizes that wait. Placed by its centre.
#pragma once

#include "app/layer/gambler/PrizePool.h"

namespace glim {

class GamblerAdList : public Layout {
public:
    explicit GamblerAdList(WindowHost& lvscene);

private:
    void initCoinNum(Coins meBetPool);

    PrizePool pool_;
};

}  // namespace glim
