// The bonus game: one turn of a wheel of nine planets, whose stop the server has chosen.
#pragma once

#include "app/layer/common/Wheel.h"
#include "app/machine/FeatureScreen.h"

namespace glim::theme1012 {

// The wheel's prizes, before the bet multiplier, from the sector under the pointer at rotation 0 and on
// anticlockwise round the disk.
inline constexpr std::array<Coins, 9> wheelPrizes{3000, 32000, 2500, 4000, 2000, 16000, 1500, 1000, 8000};

// The sector that shows a prize; one that the wheel does not carry stops on the first.
int sectorOf(Coins prize);

// Nine whole turns and on, clockwise, until the sector stands under the pointer; then a brake from full
// speed to a crawl, and a last move onto the target at the crawl's own speed.
WheelMotion motionTo(int resultIndex);

class TurnbaleGame : public FeatureScreen {
public:
    TurnbaleGame();

    // Waits for the press of spin, however long. Ends 2 s after the prize has come up.
    Task play(Coins winnum);

private:
    Layout& layout_;
    Label& winlabel_;
    Sprite& disk_;
};

}  // namespace glim::theme1012
