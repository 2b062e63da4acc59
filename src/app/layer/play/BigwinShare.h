// Offers a player who has linked Facebook to post about a big win. It closes once: by its button, by a
// share's result or when the countdown ends.
#pragma once

#include "app/layer/play/RewardWindow.h"

namespace glim {

class BigwinShare : public RewardWindow {
public:
    BigwinShare(Coins win, Coins betnum);

    std::function<void()> endcall;

private:
    void onClose();
};

}  // namespace glim
