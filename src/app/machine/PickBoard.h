// A board of items whose prizes the server has already dealt in the order of the picks. Each pick opens its
// item on the next prize; once the picks or the prizes run out, the items left open one by one in grey on
// what they would have held, and those beyond that list open grey and empty.
#pragma once

#include "app/machine/ScriptedPick.h"
#include "app/machine/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace glim {

struct PickBoardStyle {
    std::string back;                // every item's
    std::vector<std::string> faces;  // by item
    // The picture that a prize opens on, in place of the item's face.
    std::function<std::string(Coins)> faceOf;
    std::vector<Vec2> places;  // by item, from the board's origin
    Size itemSize;
    ScriptedPick::Release release = ScriptedPick::Release::inside;
    Animation opening;     // over an item as it opens
    double itemScale = 1;  // its back and its face
    DigitAtlas digits;
    double prizeScale = 1;
    Vec2 prizeOffset;  // from the item's place
    Color prizeTint;   // of a prize that was picked
    Color otherTint = Color::rgb(144, 144, 144);
    bool plainDigits = false;
    std::vector<Coins> others;        // what the items that were not picked show, in their order
    bool othersRepeat = false;        // a list shorter than the items left starts again from its first entry
    bool missingStayCovered = false;  // those beyond the list; else they open grey and empty
    Seconds beforeOthers = 0.5s;
    bool othersAfterOpening = false;  // the wait begins once the last pick's opening has ended
    std::string othersSound;          // the theme's, as they begin to open
    Seconds otherStep = 0.2s;         // times the item's number, from 1
    Seconds afterOthers = 1s;
};

class PickBoard : public Node {
public:
    explicit PickBoard(PickBoardStyle style);

    // Given the sum so far and the picks left, after each pick; the next pick waits for it.
    using Counting = std::function<Task(Coins, int)>;

    // Ends a while after the last item has opened.
    Task play(std::vector<Coins> prizes, int picks, Counting counting = {});
    Coins sum() const { return sum_; }

    // After each pick: the sum so far, and the picks left.
    Event<Coins, int> counted;

private:
    Task reveal(int item, Coins prize, Task counting);
    Node& open(int item, std::optional<Coins> prize);
    std::optional<Coins> otherPrize(std::size_t j) const;
    Label& addPrize(int item, Coins prize);
    Task openOthers();

    const PickBoardStyle style_;
    std::vector<Sprite*> backs_;
    ScriptedPick& pick_;
    Handle<Armature> lastOpening_;
    Coins sum_ = 0;
};

}  // namespace glim
