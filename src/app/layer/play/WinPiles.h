// The piles of coins that grow beside the win box and then fly into the coin counter. Their pictures are in
// the sheet "gold_anim.plist", which the play scene keeps open.
#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

namespace glim {

class WinPiles : public Node {
public:
    // `hurried` while auto spins or free spins are left.
    void toPileCoins(Coins win, bool bigWin, bool hurried);
    // Finished piles, which are cleared at once. Nothing while piles are being cleared.
    void instantPileCoins(Coins win, bool bigWin);
    // The piles sink, newest first, or go at once, and their coins fly off.
    void clearCoinPiles(bool sinking = true);
    // Until they are cleared.
    void hide();

private:
    struct Pile {
        Sprite* sprite;
        int frames;
    };

    Sprite& addPile(int index, int count, int frames);
    void flyCoins(std::size_t piles);

    std::vector<Pile> piles_;  // oldest first
    Job clearing_;
};

}  // namespace glim
