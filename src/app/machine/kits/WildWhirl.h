// Wilds that whirl onto a board at rest: it empties, the wilds circle its middle and take their cells, and
// the other symbols fly back in.
#pragma once

#include <vector>

#include "app/machine/ReelView.h"

namespace glim {

struct WhirlStyle {
    Animation wild;
    CellId wildId;
    std::string sound;      // as each wild appears; empty for none
    double landingLift{};   // a symbol flies in this much above its cell
    double flyInTurn = 10;  // its rotation as it sets off, in degrees, which it turns back to 0
    Seconds afterFill{};    // from the last symbol's start to the end
};

class WildWhirl : public Node {
public:
    // The reels stand on decoys where the wilds will be.
    WildWhirl(SlotReelWidget& reels, const WhirlStyle& style, std::vector<Cell> wilds)
        : reels_(reels), style_(style), randWild_(std::move(wilds)) {}

    // Ends when the reels show the board with its wilds.
    Task executeSpecialEvent();

private:
    Task toGenWilds();
    void genWild(Vec2 pos);
    Task fillBoard();
    void flyIn(Sprite& symbol, Vec2 place);

    SlotReelWidget& reels_;
    const WhirlStyle& style_;
    std::vector<Cell> randWild_;
    NodeGroup randWildArray_;
};

}  // namespace glim
