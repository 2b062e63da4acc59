// Howling Mine: five reels of three in a moonlit crystal mine, where a wolf guards the power column that the
// moon stones charge.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1025 {

constexpr int CurTheme = 1025;
constexpr CellId Color_Max = 102509;
// The wild stacks over several cells of a column; the energy symbol charges the power column.
constexpr CellId WildId = 112501, EnergyId = 162501;

constexpr double GRID_POS_Y = 105;  // on every screen shape
// Where the symbols' effects are cut at the window: over their light frames and the side image.
constexpr int effectClipDepth = SlotZorder::resultLineDepth - 2;
// The scenery that goes while the board is hidden, and comes back faded in.
constexpr std::string_view sideImage = "1025_sence_side.png";
constexpr std::string_view lowerImage = "1025_sence_down.png";
constexpr std::string_view frontImage = "1025_sence_before.png";

Theme describe();

}  // namespace glim::theme1025
