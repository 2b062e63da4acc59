// The coin of the top bar, placed by its centre. It shimmers every few seconds.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class CoinUI : public Layout {
public:
    CoinUI();

    void setCoinPosition(Vec2 position) { setPosition(position); }
};

// Plays the timeline after 1.66 s, and from then on every 1 to 5 s.
Task shimmerNowAndThen(Composition& icon, std::string timeline);

}  // namespace glim
