// Greenwood Archer: five reels of four whose wins lock and spin again, and fill a meter that awards free
// spins.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1022 {

constexpr CellId WildId = 112201, BonusId = 162201;

Theme describe();

}  // namespace glim::theme1022
