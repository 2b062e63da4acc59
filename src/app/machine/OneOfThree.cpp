/*
 * Sets out the items and, whichever one is picked, opens it on an outcome that the caller has
 * already fixed. play() then raises othersOpen and opens the remaining items on the other outcomes
 * side by side, before a closing wait. The scripted pick supplies the touched item and the list of
 * those left.
 */
#include "app/machine/OneOfThree.h"

#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace {

std::vector<Rect> areasOf(const OneOfThreeStyle& style) {
    std::vector<Rect> areas;
    for (const Vec2 place : style.places) areas.push_back({place - style.itemSize.center(), style.itemSize});
    return areas;
}

}  // namespace

OneOfThree::OneOfThree(OneOfThreeStyle style)
    : style_(std::move(style)),
      pick_(addChild<ScriptedPick>(2, areasOf(style_), ScriptedPick::Release::whereItEnds)) {
    for (const Vec2 place : style_.places) {
        Armature& item = glim::play(style_.item, *this, place, 0);
        if (style_.grow > 0s) item.setScale(0).tween().scaleTo(1, style_.grow);
        items_.push_back(&item);
    }
}

// For outcome 1 this gives {0, 2}. An outcome outside 0 to 2 leaves all three in the list, and the
// resize cuts it to {0, 1}.
std::vector<int> OneOfThree::restOf(int outcome) {
    std::vector<int> rest;
    for (int other = 0; other < 3; ++other)
        if (other != outcome) rest.push_back(other);
    rest.resize(2, 0);
    return rest;
}

const std::string& OneOfThree::opening(int outcome) const {
    // Outcomes past the list share its last entry. A negative one becomes a huge unsigned value
    // and ends there too.
    return style_.opens.at(std::clamp<std::size_t>(outcome, 0, style_.opens.size() - 1));
}

Task OneOfThree::play(int outcome, std::vector<int> others) {
    const ScriptedPick::Reveal reveal = [this, outcome](int item, int) { return openPicked(item, outcome); };
    co_await pick_.play(1, reveal);
    othersOpen.raise();

    if (!style_.sound.empty()) musicPlay().playThemeSound(style_.sound, style_.duck);
    std::vector<Task> opened;
    // The shorter list sets the limit: an item without an outcome of its own stays closed.
    for (std::size_t k = 0; k < pick_.rest().size() && k < others.size(); ++k)
        opened.push_back(open(pick_.rest()[k], others[k]));
    // Without this flag the closing wait does not allow for how long the openings take.
    if (style_.countsFromOthersEnd) {
        for (const Task& task : opened) co_await task;
    }
    co_await wait(style_.afterOthers);
}

Task OneOfThree::openPicked(int item, int outcome) {
    picked_ = item;
    if (!style_.sound.empty()) musicPlay().playThemeSound(style_.sound, style_.duck);
    co_await items_[item]->play(opening(outcome));
}

Task OneOfThree::open(int item, int outcome) {
    Armature& shown = *items_[item];
    // The movement is kept as a job so that the face can appear while it runs; the grey movement
    // has to wait for its end.
    const Job movement = shown.play(opening(outcome));
    if (static_cast<std::size_t>(outcome) < style_.faces.size()) {
        co_await wait(style_.faceDelay);
        greyOut(addChild<Sprite>(1, style_.faces[outcome], style_.places[item]));
    }
    co_await movement;
    if (static_cast<std::size_t>(outcome) < style_.greys.size()) shown.play(style_.greys[outcome]);
}

}  // namespace glim
