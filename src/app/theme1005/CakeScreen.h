// Three cakes come down from the top of the screen. Whichever the player picks opens on the prize that the
// server has settled; the other two open in grey on the other two prizes.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/MachineHost.h"
#include "app/machine/ReelView.h"
#include "app/machine/kits/AddBoard.h"
#include "app/machine/kits/ScriptedPick.h"
#include "platform/reels/Board.h"

namespace glim::theme1005 {

using CakeType = AddBoard::Type;

// The prize's picture, as the cake shows it and the badge that flies to the win box.
std::string prizeImage(CakeType type);

class CakeScreen : public FeatureScreen {
public:
    // A wild cake shows the symbol that turns wild.
    CakeScreen(MachineHost& host, const AddBoard& cake);
    ~CakeScreen() override;

    // Ends as the screen hands back, with the picked cake's place, and leaves the screen empty.
    Task play();

    Vec2 pickedAt() const { return checkPosCake(touchcake_); }

    // From the left, from 0, at their rest.
    static Vec2 checkPosCake(int cake);

    // A touch that began off the cakes picks the one that it ends on.
    void onTouchEnded(const Touch& touch) override;

private:
    void dropCake(int cake);
    Task somethingType(int picked);
    Task playRemainAnimation(int picked);
    Armature& playAnimation(int cake, CakeType type);
    Sprite& showPrize(int cake, CakeType type);
    void clearDecor();

    MachineHost& host_;
    const AddBoard cake_;
    const CakeType typeID_ = cake_.addType;
    Handle<ScriptedPick> pick_;
    Handle<Node> blackbg_;
    NodeGroup bgImageArray_;  // the side pictures, and the edge shadows on the scene
    NodeGroup cakeArray_;     // every cake, its animations and the grey prizes
    std::vector<Handle<Armature>> landed_{3};
    int touchcake_ = 0;
};

}  // namespace glim::theme1005
