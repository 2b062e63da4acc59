// The first stage of the token game: three of the genie's coins, one to turn. Its face, 5, 7 or 9, is what
// the server dealt; the two others then turn to the faces that it did not show.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/ScriptedPick.h"

namespace glim::theme1013 {

class CoinPickLayer : public FeatureScreen {
public:
    CoinPickLayer();

    // Ends a while after the last coin has turned.
    Task play(int face);

private:
    Task turn(int coin, int face);
    Task turnOthers(int picked, int face);

    std::vector<Armature*> coins_;
    ScriptedPick& pick_;
};

}  // namespace glim::theme1013
