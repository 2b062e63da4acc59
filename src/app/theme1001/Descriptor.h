// Dust & Dynamite: five reels of three in the wild west.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1001 {

constexpr int CurTheme = 1001;
constexpr CellId WildId = 110101, BonusId = 160101;

Theme describe();

}  // namespace glim::theme1001
