// Safari Snapshot: five reels of four on a photo safari, where a camera's flash lays wilds, the lion's
// paw print wins the tile hunt and the binoculars win free spins. The three tallest symbols span two cells.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1009 {

constexpr int CurTheme = 1009;
constexpr CellId TallId = 100909;  // two cells tall, like the bonus and the scatter
// The bonus symbol stands on reels 2 to 4, the scatter on reels 1, 3 and 5.
constexpr CellId WildId = 110901, BonusId = 160901, ScatterId = 190901;

// Its glyphs begin at "0": the separator follows "9", and the pick counter's "X" stands in the cell of "X".
inline const DigitAtlas smallDigits{"1009_number_1.png", {71, 106}};
inline const DigitAtlas prizeDigits{"1009_number_2.png", {71, 106}};

Theme describe();

}  // namespace glim::theme1009
