// The hall of the King of Gamblers: the three thrones, the player's place, tickets and prizes, and the way
// in.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/gambler/GamblerGate.h"
#include "app/layer/gambler/PrizePool.h"
#include "app/layer/gambler/Replies.h"

namespace glim {

class GamblerKing : public Window {
public:
    explicit GamblerKing(GamblerGate& lvscene);

private:
    void initGambler(const GamblerInfoReply& reply);
    void showThrone(int number, const GamblerThrone& throne, bool mine);
    void showPlace(int meRank, int allNum);
    Task updateTime(int timeleft);
    void duelKing();
    Task coverClose(const Node& window);

    GamblerGate& lvscene_;
    PrizePool pool_{layout(), lvscene_};
    std::optional<GamblerInfoReply> info_;
    Task updateAct_;
};

}  // namespace glim
