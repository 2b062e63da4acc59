// Three wicker baskets after a spin: the one the player lifts holds the outcome that the server has already
// decided, 3X, 5X or WILD, and the two others then show what they would have held, in grey.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/OneOfThree.h"

namespace glim::theme1020 {

class BasketPick : public FeatureScreen {
public:
    BasketPick();

    // Waits for the pick, however long; `outcome` counts from 0. Ends a while after the others have opened.
    Task play(int outcome);
    // The middle of the basket that was lifted, on the scene.
    Vec2 pickedPlace() const { return baskets_.pickedPlace(); }

    void onTouchEnded(const Touch& touch) override { baskets_.releaseAt(touch.position); }

private:
    OneOfThree& baskets_;
};

// Where each item of a pick of one of three stands on the scene: the middle, the left and the right.
std::vector<Vec2> threePlaces();

}  // namespace glim::theme1020
