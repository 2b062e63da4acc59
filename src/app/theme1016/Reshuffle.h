// The board empties, wilds circle it and take their cells, and the other symbols fly back in.
#pragma once

#include <vector>

#include "app/machine/ReelView.h"

namespace glim::theme1016 {

class Reshuffle : public Node {
public:
    // The reels stand on decoys where the wilds will be.
    Reshuffle(SlotReelWidget& reels, std::vector<Cell> wilds) : reels_(reels), randWild_(std::move(wilds)) {}

    // Ends when the reels show the board with its wilds.
    Task executeSpecialEvent();

private:
    Task toGenWilds();
    void genWild(Vec2 pos);
    Task fillBoard();
    void flyIn(Node& window, Sprite& symbol, Vec2 place);

    SlotReelWidget& reels_;
    std::vector<Cell> randWild_;
    NodeGroup randWildArray_;
};

}  // namespace glim::theme1016
