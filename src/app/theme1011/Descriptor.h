// Storm of Olympus: five reels of four in a marble temple under a thundercloud, where three to five bonus
// symbols anywhere win 10, 15 or 25 free spins, played in a lightning storm.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1011 {

constexpr int CurTheme = 1011;
constexpr CellId WildId = 111101, BonusId = 161101;

// The temple's frame, drawn over the symbols' effects; its file also holds the storm.
inline const Animation templeFrame{"1011_bg", "1011_bg_frame", {}};

Theme describe();

}  // namespace glim::theme1011
