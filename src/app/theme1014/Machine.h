// What is the falls' own: the frame that opens into the pool, the reels that rise out of it and come back,
// and the jar game played there.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1014/JarGame.h"

namespace glim::theme1014 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    Task enterBonus() override;
    Task finishEntry() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    Task leaveBonus() override;
    void onRoundEnd() override;

    // The reels' window and what stands round it: the parts that the way into the bonus moves.
    void showFrame(bool shown);
    void restoreLook();

    Sprite& fg_;         // the window's dark backing
    Sprite& fg_out_;     // its outer frame
    Sprite& slotframe_;  // the inner one
    Armature& water_shui_;
    std::vector<Node*> linepads_;
    bool slidOut_ = false;
    JarOutcome jars_;
};

}  // namespace glim::theme1014
