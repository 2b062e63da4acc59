// The last stage of the bonus when blue has won: three sealed envelopes of the post sleigh. The one the
// player opens holds the multiplier that the server has dealt, 1, 2 or 3; the two others then open grey, and
// the tokens' win, the multiplier and the total stand below. The screen holds every touch back from the
// machine, and one that begins off the envelopes picks none.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/OneOfThree.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace glim::theme1023 {

class MultiplierPick : public FeatureScreen {
public:
    // `prescore`: the tokens' win at the player's bet.
    explicit MultiplierPick(Coins prescore);

    // Waits for the pick, however long. Ends 2.5 s after the others have opened.
    Task play(int multiplier, std::vector<int> others, Coins total);

private:
    const Coins prescore_;
    Layout& layout_;
    OneOfThree& cards_;
    std::vector<Label*> labels_;  // the win, the multiplier and the total
};

}  // namespace glim::theme1023
