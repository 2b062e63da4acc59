// Where the player stakes 1, 5 or 10 tickets on a King of Gamblers game.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/gambler/GamblerGate.h"

namespace glim {

class GamblerStartLayer : public Window {
public:
    GamblerStartLayer(GamblerGate& lvscene, Coins ticketnum, int mapid);

private:
    void gotoGameWithTicket(int stake);

    GamblerGate& lvscene_;
    const Coins ticketnum_;
    const int mapid_;
};

}  // namespace glim
