// Three red envelopes spin in and wait, however long, also in auto spin. The one the player opens holds what
// the server has settled; the other two then open on the other two, in grey.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/ReelView.h"
#include "app/machine/kits/AddBoard.h"

namespace glim::theme1017 {

using PickType = AddBoard::Type;

// What an envelope holds, and what marks a wild cell on the reels.
std::string awardImage(PickType type);

class SmallGameLayer : public FeatureScreen {
public:
    explicit SmallGameLayer(PickType addType);

    // Ends when the screen hands back: after the award's flight to the win box, or at once for a wild.
    Task play();
    // Fades out, and goes.
    void onClose();

    // From the left, from 0.
    static Vec2 cardPlace(int card);

private:
    void comeIn(int card);
    Task showClickedAward(int card);
    Task showLeftAward(int picked);
    Task openLeft(int card, PickType type);
    Task showMoveSp();

    const PickType addType_;
    std::vector<Handle<Armature>> spriteArr_;
    Handle<Sprite> awardSp_;
};

}  // namespace glim::theme1017
