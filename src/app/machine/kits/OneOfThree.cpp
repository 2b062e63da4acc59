/*
 * Lays out the closed items, waits for one to be picked and opens it on the given outcome, then
 * opens the rest in grey. An empty `closed` in the style means armatures that open by their own
 * movements, kept in `items_`; otherwise pictures in `closed_` change their face under a burst.
 * Just one of the two lists is filled, so the opening methods test the same field before indexing.
 */
#include "app/machine/kits/OneOfThree.h"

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

// The parameter has been moved from by the time `pick_` is built, so the areas come from `style_`,
// which is declared before it.
OneOfThree::OneOfThree(OneOfThreeStyle style)
    : style_(std::move(style)), pick_(addChild<ScriptedPick>(2, areasOf(style_), style_.release)) {
    for (const Vec2 place : style_.places) {
        Node* item = nullptr;
        if (style_.closed.empty()) {
            item = items_.emplace_back(&glim::play(style_.item, *this, place, 0));
        } else {
            item = closed_.emplace_back(&addChild<Sprite>(0, style_.closed, place));
        }
        if (style_.grow > 0s) item->setScale(0).tween().scaleTo(1, style_.grow);
    }
}

// Outcome 1 gives {0, 2}. An outcome outside 0 to 2 removes nothing, and the resize then cuts {0,
// 1, 2} to {0, 1}.
std::vector<int> OneOfThree::restOf(int outcome) {
    std::vector<int> rest;
    for (int other = 0; other < 3; ++other)
        if (other != outcome) rest.push_back(other);
    rest.resize(2, 0);
    return rest;
}

// An outcome past the list takes the last movement: 5 of three gives index 2. A negative one turns
// into a huge unsigned number and ends there too. An empty list throws from `at`.
const std::string& OneOfThree::opening(int outcome) const {
    return style_.opens.at(std::clamp<std::size_t>(outcome, 0, style_.opens.size() - 1));
}

Task OneOfThree::play(int outcome, std::vector<int> others) {
    const ScriptedPick::Reveal reveal = [this, outcome](int item, int) { return openPicked(item, outcome); };
    co_await pick_.play(1, reveal);
    othersOpen.raise();

    if (!style_.sound.empty()) musicPlay().playThemeSound(style_.sound, style_.duck);
    std::vector<Task> opened;
    // Stops at the shorter list, so an item without an outcome stays closed.
    for (std::size_t k = 0; k < pick_.rest().size() && k < others.size(); ++k)
        opened.push_back(open(pick_.rest()[k], others[k]));
    // Both others run at the same time, so awaiting them in turn lasts as long as the longer.
    // Without this the final pause runs alongside their opening.
    if (style_.countsFromOthersEnd) {
        for (const Task& task : opened) co_await task;
    }
    co_await wait(style_.afterOthers);
}

Task OneOfThree::openPicked(int item, int outcome) {
    // Set before the opening is awaited, so `picked` and `pickedPlace` already answer while the
    // item opens.
    picked_ = item;
    const std::string& sound = style_.pickSound.empty() ? style_.sound : style_.pickSound;
    if (!sound.empty()) musicPlay().playThemeSound(sound, style_.duck);
    if (!style_.closed.empty()) {
        co_await burstOpen(item, outcome, true);
    } else {
        co_await items_[item]->play(opening(outcome));
    }
}

Task OneOfThree::open(int item, int outcome) {
    if (!style_.closed.empty()) {
        co_await burstOpen(item, outcome, false);
        co_return;
    }
    Armature& shown = *items_[item];
    // Started before the delay, so the face is laid on while the movement runs; the grey pose has
    // to wait for its end, or it would cut the opening short.
    const Job movement = shown.play(opening(outcome));
    if (static_cast<std::size_t>(outcome) < style_.faces.size()) {
        co_await wait(style_.faceDelay);
        greyOut(addChild<Sprite>(1, style_.faces[outcome], style_.places[item]));
    }
    co_await movement;
    if (static_cast<std::size_t>(outcome) < style_.greys.size()) shown.play(style_.greys[outcome]);
}

// Ends with the burst, which removes itself.
Task OneOfThree::burstOpen(int item, int outcome, bool picked) {
    auto& burst = addChild<Armature>(1, style_.burst.name, style_.places[item] + style_.burst.offset);
    const Job played = burst.play(style_.burst.movement);
    // The burst is still playing over the picture when the face changes beneath it, and is removed
    // once its movement has ended.
    co_await wait(style_.faceDelay);
    Sprite& shown = *closed_[item];
    if (static_cast<std::size_t>(outcome) < style_.faces.size()) shown.setImage(style_.faces[outcome]);
    if (!picked) greyOut(shown);
    co_await played;
    burst.removeFromParent();
}

}  // namespace glim
