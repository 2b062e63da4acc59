// What is the safari's own: the camera that lays wilds while the reels are held, and the tile hunt.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1009/Descriptor.h"
#include "app/theme1009/TileGame.h"

namespace glim::theme1009 {

class Machine : public MachineOf<describe> {
    Task holdReels() override;
    Task onReelsAtRest() override;
    Task celebrateBonus() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;
    void onRoundEnd() override;

    Task canemaToRandomWild(std::vector<Vec2> posarray);
    void genNewWild(Vec2 pos);

    NodeGroup randWildArray;
    TileOutcome tiles_;
};

}  // namespace glim::theme1009
