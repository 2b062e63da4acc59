// A board of items whose prizes the server has already dealt in the order of the picks. Each pick opens its
// item on the next prize; once the picks or the prizes run out, the items left open one by one in grey on
// what they would have held, and those beyond that list open grey and empty.
#pragma once

#include "app/machine/Theme.h"
#include "app/machine/kits/ScriptedPick.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace glim {

struct PickBoardStyle {
    static constexpr int prizeDepth = 3;  // of a picked prize, among the items' own
    std::string back;                     // every item's; none for an item that `closed` covers
    Animation closed;                     // loops over each item until it opens
    std::vector<std::string> faces;       // by item
    // The picture that a prize opens on, in place of the item's face.
    std::function<std::string(Coins)> faceOf;
    std::vector<Vec2> places;  // by item, from the board's origin
    Size itemSize;
    ScriptedPick::Release release = ScriptedPick::Release::inside;
    Animation opening;     // over an item as it opens
    int openingDepth = 1;  // above `prizeDepth`, it lies over the prize that it uncovers
    double itemScale = 1;  // its back and its face
    DigitAtlas digits;
    double prizeScale = 1;
    Vec2 prizeOffset;                 // from the item's place
    bool plainPrizes = false;         // without thousands separators
    Color prizeTint;                  // of a prize that was picked
    std::vector<Coins> others;        // what the items that were not picked show, in their order
    bool othersRepeat = false;        // from the first again, when there are more items than others
    bool missingStayCovered = false;  // those beyond `others`; else they open grey and empty
    // Of a prize that was not picked; without one, the grey tool greys it, as its item.
    std::optional<Color> otherTint = Color::rgb(144, 144, 144);
    int otherPrizeDepth = prizeDepth;   // at `openingDepth`, it stands over the opening of its item
    std::string othersSound;            // of the theme, as they begin to open
    std::optional<Seconds> othersDuck;  // how long that sound lowers the music; without one it does not
    Seconds beforeOthers = 0.5s;
    bool othersAfterOpening = false;  // the wait begins once the last pick's opening has ended
    Seconds otherStep = 0.2s;         // times the item's number, from 1
    Seconds afterOthers = 1s;
};

class PickBoard : public Node {
public:
    explicit PickBoard(PickBoardStyle style);

    // Ends a while after the last item has opened.
    Task play(std::vector<Coins> prizes, int picks);
    Coins sum() const { return sum_; }
    // What each pick sets going, from the sum before it to the sum after it. The next pick waits for it; the
    // picking ends without waiting for the last one's.
    void countWith(std::function<Task(Coins from, Coins to)> count) { count_ = std::move(count); }

    // After each pick: the sum so far, and the picks left.
    Event<Coins, int> counted;

private:
    Task reveal(int item, Coins prize, bool last);
    Node& open(int item, std::optional<Coins> prize);
    std::optional<Coins> otherPrize(std::size_t j) const;
    Label& addPrize(int item, Coins prize, int depth);
    Task openOthers();

    const PickBoardStyle style_;
    std::vector<Node*> backs_;
    ScriptedPick& pick_;
    Handle<Armature> lastOpening_;
    Coins sum_ = 0;
    std::function<Task(Coins, Coins)> count_;
    Task lastCount_;
};

}  // namespace glim
