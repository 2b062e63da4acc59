// What is the beach's own: the sun that strikes wilds into the reels while they are held turning, and the
// crusher game.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1015/CrusherGame.h"

namespace glim::theme1015 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    Task holdReels() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    Task gunToRandomWild(std::vector<Vec2> posarray);
    void genNewWild(Vec2 pos);

    CrusherOutcome crusher_;
};

}  // namespace glim::theme1015
