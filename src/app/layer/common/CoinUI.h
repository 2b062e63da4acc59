// The coin of the top bar, placed by its centre. It shimmers every few seconds.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class CoinUI : public Layout {
public:
    CoinUI();

    void setCoinPosition(Vec2 position) { setPosition(position); }
};

// When an idle timeline starts. Its pauses are whole seconds apart, from the shortest up to the longest.
struct IdleRhythm {
    Seconds first = 1.66s;
    Seconds shortest = 1s;
    Seconds longest = 5s;
};

Task shimmerNowAndThen(Composition& icon, std::string timeline, IdleRhythm rhythm = {});

}  // namespace glim
