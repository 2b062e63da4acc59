/*
 * Lays a disabled touch area over each item and turns touches into picks. `play` enables the areas
 * still in `rest_` and waits on `picked_`; a touch comes to `pick` through its area's listener,
 * which shuts the board, records the item and wakes `play` to run the reveal.
 */
#include "app/machine/kits/ScriptedPick.h"

#include <fmt/format.h>

#include "app/layer/common/DrawTools.h"

namespace glim {
namespace {

// It remembers where the touch that it claimed has ended.
class PickArea : public Button {
public:
    using Button::Button;

    void onTouchEnded(const Touch& touch) override {
        // Stored before the base class handles the touch, so that a listener told from within that
        // call reads where this touch ended.
        end = touch.position;
        Button::onTouchEnded(touch);
    }

    Vec2 end;
};

}  // namespace

ScriptedPick::ScriptedPick(const std::vector<Rect>& areas, Release release) {
    for (int item = 0; item < std::ssize(areas); ++item) {
        PickArea& area = addChild<PickArea>(0, "", areas[item].center());
        area.setSize(areas[item].size).setName(fmt::format("pick_{}", item + 1));
        area.setControlName("pick");
        area.setEnabled(false);
        area.control.listen(*this, [this, item, release, &area](ControlEvent event) {
            if (release == Release::notAwaited) {
                if (event == ControlEvent::touchDown) pick(item);
                return;
            }
            const bool strayed = event == ControlEvent::touchUpOutside;
            if (strayed && release == Release::whereItEnds) {
                pickWhereItEnded(area.end);
            } else if (event == ControlEvent::touchUpInside || (strayed && release == Release::anywhere)) {
                pick(item);
            }
        });
        areas_.push_back(&area);
        rest_.push_back(item);
    }
}

Task ScriptedPick::play(int entries, Reveal reveal) {
    // The shorter of the two decides: 5 entries over 3 items give three picks.
    for (int entry = 0; entry < entries && !rest_.empty(); ++entry) {
        // Needed anew in each round, since `pick` disables every area.
        for (const int item : rest_) areas_[item]->setEnabled(true);
        co_await picked_.next();
        co_await reveal(lastPick_, entry);
    }
}

void ScriptedPick::pickWhereItEnded(Vec2 end) {
    for (const int item : rest_) {
        // The loop must end here, because `pick` erases from the `rest_` that it walks.
        if (areas_[item]->enabled() && areas_[item]->screenBox().contains(end)) return pick(item);
    }
}

void ScriptedPick::pick(int item) {
    for (Button* area : areas_) area->setEnabled(false);
    std::erase(rest_, item);
    // Set before the event is raised, as `play` reads it when it wakes.
    lastPick_ = item;
    picked_.raise();
}

Node& greyOut(Node& prize) {
    return NodeToGrayTool::toGray(prize).setTint(Color::hex(0x787878));
}

}  // namespace glim
