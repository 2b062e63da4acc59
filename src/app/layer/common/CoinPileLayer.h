// The show for coins credited outside the reels: heaps rise and sink, and coins fly to the top bar.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "platform/gfx/Images.h"

namespace glim {

class CoinPileLayer : public BaseLayer {
public:
    // One to three piles. It starts at once, and removes itself at the end.
    explicit CoinPileLayer(int pilenum = 1);

    // Runs just before it goes.
    void setPileCoinCallBack(std::function<void()> call) { coinCall_ = {*this, std::move(call)}; }

private:
    Task show(int pilenum);
    void raisePile(int index, int pilenum);
    void flyCoins(int count);

    SpriteSheet frames_{"gold_anim.plist"};
    Callback<> coinCall_;
};

}  // namespace glim
