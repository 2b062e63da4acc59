// What is the angel's own: the wilds that she shoots into paid spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/theme1006/Descriptor.h"

namespace glim::theme1006 {

class Machine : public MachineOf<describe> {
    Task holdReels() override;

    Task sendAngel(std::vector<Cell> targets);
    Task shoot(Armature& angel, std::optional<Vec2> next);
    void genNewWild(Cell target);
};

}  // namespace glim::theme1006
