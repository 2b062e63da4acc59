// A board of items whose prizes the server has already dealt in the order of the picks. Each pick opens its
// item on the next prize; once the picks or the prizes run out, the items left open one by one in grey on
// what they would have held, and those beyond that list open grey and empty.
#pragma once

#include "app/machine/ScriptedPick.h"
#include "app/machine/Theme.h"
#include "platform/ui/Label.h"

namespace glim {

struct PickBoardStyle {
    std::string back;                // every item's
    std::vector<std::string> faces;  // by item
    std::vector<Vec2> places;        // by item, from the board's origin
    Size itemSize;
    Animation opening;  // over an item as it opens
    DigitAtlas digits;
    double prizeScale = 1;
    std::vector<Coins> others;  // what the items that were not picked show, in their order
    Seconds beforeOthers = 0.5s;
    Seconds otherStep = 0.2s;  // times the item's number, from 1
    Seconds afterOthers = 1s;
};

class PickBoard : public Node {
public:
    explicit PickBoard(PickBoardStyle style);

    // Ends a while after the last item has opened.
    Task play(std::vector<Coins> prizes, int picks);
    Coins sum() const { return sum_; }

    // After each pick: the sum so far, and the picks left.
    Event<Coins, int> counted;

private:
    Task reveal(int item, Coins prize);
    Node& open(int item);
    Label& addPrize(int item, Coins prize);
    Task openOthers();

    const PickBoardStyle style_;
    std::vector<Sprite*> backs_;
    ScriptedPick& pick_;
    Coins sum_ = 0;
};

}  // namespace glim
