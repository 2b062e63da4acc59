// The first screen of the arrow game: one of three quivers is picked, and shows how many arrows there are.
#pragma once

#include <array>

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/ScriptedPick.h"

namespace glim::theme1022 {

class ArrowLayer : public FeatureScreen {
public:
    ArrowLayer();

    // Whichever quiver is picked holds `arrows`. Ends when the other two have been opened.
    Task play(int arrows);

    // A touch picks the quiver that it ends on, also one that began beside them all.
    void onTouchEnded(const Touch& touch) override { pick_.pickWhereItEnded(touch.position); }

private:
    Task showTouchArrow(int quiver, int arrows);
    void openQuiver(int quiver, int arrows);
    Node& showCount(int quiver, int arrows);

    Node& field_;
    std::array<Armature*, 3> quivers_{};
    ScriptedPick& pick_;
};

}  // namespace glim::theme1022
