// The token bonus's first screen: it waits for the bonus's reply under its countdown, then shows three coins.
// The coin the player turns shows how many baskets may be opened next, 5, 7 or 9; the two others turn grey on
// the numbers that were not dealt.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/OneOfThree.h"

namespace glim::theme1020 {

class CoinPick : public FeatureScreen {
public:
    CoinPick();

    // Waits for the pick, however long, once the countdown is over. Ends a while after the others have
    // turned, or at once when the countdown runs out after the pick.
    Task play(int picks);

    void onTouchEnded(const Touch& touch) override;

private:
    Handle<OneOfThree> coins_;
    bool hurried_ = false;  // the countdown ran out after the pick
};

}  // namespace glim::theme1020
