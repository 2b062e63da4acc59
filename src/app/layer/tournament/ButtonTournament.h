// The lobby's tournaments button, placed by its centre. Its cup keeps glinting.
#pragma once

#include "app/layer/common/CoinUI.h"

namespace glim {

class ButtonTournament : public Layout {
public:
    explicit ButtonTournament(const std::function<void()>& buttoncall) : Layout("but_tournaments") {
        onTap("tour_btn", buttoncall);
        shimmerNowAndThen(*this, "default", {.first = 0.6s, .shortest = 0.6s, .longest = 0.6s});
    }
};

}  // namespace glim
