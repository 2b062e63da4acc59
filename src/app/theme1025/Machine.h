// What is the mine's own: the power column that moon stones charge, the wolf beside the reels, the stacked
// wild, and the picture hunt, for which the board goes dark.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1025/BonusGameLayer.h"
#include "app/theme1025/PowerColumn.h"

namespace glim::theme1025 {

class Machine : public SlotMachineLayer {
public:
    Machine();

    // Whether the board on the reels holds a moon stone.
    bool checkspecial();
    // Hides the board, or brings back its reels and leaves the scenery to be faded in.
    void allShow(bool flag);

private:
    void readReply(SpinReply& reply) override;
    void onSpinStart(SpinKind kind) override;
    Task onReelsAtRest() override;
    Task celebrateFreeSpins() override;
    Task celebrateBonus() override;
    Task presentBonus() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void onRoundEnd() override;

    void chargePower();
    void bringWolf();
    Task fadeBoardIn();
    void showBoardNow();

    std::vector<Handle<Node>> bgArr;
    RectClip& cellNode;
    PowerColumn column_;
    Handle<Armature> wolf;
    bool wolfShow = true;
    int engNum = 0;
    Coins betPool = 0;
    bool boardHidden_ = false;
    Task boardReturn_;
    HuntResult hunt_;
};

}  // namespace glim::theme1025
