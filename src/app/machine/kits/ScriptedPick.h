// A pick whose outcome the server has already decided: whichever item is tapped k-th shows the k-th entry of
// its list, and the rest open grey. It lays touch areas over the items; what they look like is up to the
// game.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Button.h"

namespace glim {

class ScriptedPick : public Node {
public:
    // Where a touch that began on an item must end to pick it; with `whereItEnds`, the item that it ends on
    // is picked, whichever it began on; with `notAwaited`, the touch picks as it begins.
    enum class Release { anywhere, inside, whereItEnds, notAwaited };
    // Shows an entry at an item. Both count from 0, the items in the order of their areas.
    using Reveal = std::function<Task(int item, int entry)>;

    // The areas are in its parent's coordinates.
    explicit ScriptedPick(const std::vector<Rect>& areas, Release release = Release::anywhere);

    // Takes one pick at a time, and none during a reveal. Ends when the entries or the items have run out.
    Task play(int entries, Reveal reveal);
    // The items that have not been picked, in order.
    const std::vector<int>& rest() const { return rest_; }
    // Picks the item, if any may be picked, that a touch has ended on, wherever it began; on the screen.
    void pickWhereItEnded(Vec2 end);

private:
    void pick(int item);

    std::vector<Button*> areas_;
    std::vector<int> rest_;
    int lastPick_ = 0;
    Event<> picked_;
};

// The look of a prize that was not picked.
Node& greyOut(Node& prize);

}  // namespace glim
