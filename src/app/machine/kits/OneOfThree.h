// Three closed items, of which the player opens one on the outcome that the server has already decided; the
// two others then open on the outcomes that were not dealt, in grey. A touch picks an item as the style's
// `release` says.
#pragma once

#include "app/machine/Theme.h"
#include "app/machine/kits/ScriptedPick.h"
#include "platform/ui/Layout.h"

namespace glim {

struct OneOfThreeStyle {
    Animation item;  // each item at rest, from its place
    // Or each item's closed picture, which a burst plays over as it opens; a while after, it takes the
    // outcome's face, grey on an item not picked.
    std::string closed;
    Animation burst;
    std::vector<std::string> opens;  // the movement that opens an item on each outcome, from 0
    // Where the movements end on the outcome in colour: each outcome's grey pose, held by an item not picked.
    std::vector<std::string> greys;
    // Or the outcome's picture, laid grey over an item not picked a while after it begins to open.
    std::vector<std::string> faces;
    Seconds faceDelay = 0.6s;
    std::vector<Vec2> places;  // by item, from the node's origin
    Size itemSize{205, 205};
    // With `whereItEnds`, the item that a touch ends on, wherever it began: the screen hands on, through
    // `releaseAt`, a touch that began off the items.
    ScriptedPick::Release release = ScriptedPick::Release::whereItEnds;
    std::string sound;      // as the pick and the others open
    std::string pickSound;  // as the pick opens, where it is not `sound`
    Seconds duck = 2s;
    Seconds grow{};  // the items grow from nothing as they come
    // From the moment the others begin to open, or from their end, to the end of the pick.
    Seconds afterOthers = 2s;
    bool countsFromOthersEnd = false;
};

class OneOfThree : public Node {
public:
    explicit OneOfThree(OneOfThreeStyle style);

    // The outcomes, each from 0, that the items not picked show; the picked one's left out of those up to
    // three.
    static std::vector<int> restOf(int outcome);

    // Waits for the pick, however long. Ends a while after the others have opened.
    Task play(int outcome, std::vector<int> others);
    // Once an item has been picked.
    bool picked() const { return picked_ >= 0; }
    Vec2 pickedPlace() const { return style_.places.at(picked_); }
    // A touch that began off the items.
    void releaseAt(Vec2 point) { pick_.pickWhereItEnded(point); }

    // As the items not picked begin to open.
    Event<> othersOpen;

private:
    Task openPicked(int item, int outcome);
    Task open(int item, int outcome);
    Task burstOpen(int item, int outcome, bool picked);
    const std::string& opening(int outcome) const;

    const OneOfThreeStyle style_;
    std::vector<Armature*> items_;
    std::vector<Sprite*> closed_;
    ScriptedPick& pick_;
    int picked_ = -1;
};

}  // namespace glim
