// The bet: its list, its label, and the plus, minus and max-bet buttons.
#pragma once

#include <vector>

#include "platform/ui/Layout.h"

namespace glim {

class BetControls : public Component {
public:
    explicit BetControls(Layout& hud);

    // Starts on the multiplier that makes `wantedTotal`, else on the third. The list must not be empty.
    void setBets(Coins baseBet, std::vector<int> bets, Coins wantedTotal);

    int curBetNum() const { return bets_[betIndex_]; }
    Coins totalBet() const { return basebet_ * curBetNum(); }

private:
    // A tap steps through the list, round its ends; a hold jumps to the end.
    struct Stepper {
        int direction;
        Job hold;
        Job justTapped;
        bool heldToEnd = false;
    };

    void onStepper(Stepper& stepper, ControlEvent event);
    void onMaxBet();
    void select(int index);
    int last() const { return static_cast<int>(bets_.size()) - 1; }

    Layout& hud_;
    Coins basebet_ = 0;
    std::vector<int> bets_{1};
    int betIndex_ = 0;
    Stepper plus_{1};
    Stepper minus_{-1};
};

}  // namespace glim
