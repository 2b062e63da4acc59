/*
 * Covers every place with a back and opens the picked items on prizes taken in list order, adding
 * up the sum and raising it with the picks left. When the picking ends, the other items open in
 * grey on a shared clock. Both phases go through open() and addPrize().
 */
#include "app/machine/PickBoard.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

std::vector<Rect> areasOf(const PickBoardStyle& style) {
    std::vector<Rect> areas;
    for (const Vec2 place : style.places)
        areas.push_back({place - Vec2{style.itemSize.width / 2, style.itemSize.height / 2}, style.itemSize});
    return areas;
}

}  // namespace

// The areas are computed from style_, as the parameter has been moved from by then; style_ must
// therefore stay declared before pick_.
PickBoard::PickBoard(PickBoardStyle style)
    : style_(std::move(style)),
      pick_(addChild<ScriptedPick>(2, areasOf(style_), ScriptedPick::Release::inside)) {
    for (const Vec2 place : style_.places) backs_.push_back(&addChild<Sprite>(0, style_.back, place));
}

Task PickBoard::play(std::vector<Coins> prizes, int picks) {
    int left = picks;
    // With 5 picks and 3 prizes, three picks are played and report 4, 3 and 2 left; the extra
    // event after them reports 0.
    const int entries = std::min<int>(picks, std::ssize(prizes));
    co_await pick_.play(entries, [&](int item, int entry) {
        sum_ += prizes[entry];
        counted.raise(sum_, std::max(--left, 0));
        return reveal(item, prizes[entry]);
    });
    // A list that runs out ends the picking.
    if (left > 0) counted.raise(sum_, left = 0);
    co_await wait(style_.beforeOthers);
    co_await openOthers();
    co_await wait(style_.afterOthers);
}

Task PickBoard::reveal(int item, Coins prize) {
    open(item);
    addPrize(item, prize);
    // The empty task leaves the picking nothing to wait for, so it does not depend on the length
    // of the opening animation.
    return {};
}

Label& PickBoard::addPrize(int item, Coins prize) {
    Label& label = addChild<GlyphLabel>(3, atlasText(prize), style_.digits.image, style_.digits.cell);
    label.setPosition(style_.places[item])
        .setScale(style_.prizeScale)
        .setName(fmt::format("prize_{}", item + 1));
    return label;
}

Node& PickBoard::open(int item) {
    const Vec2 place = style_.places[item];
    backs_[item]->setVisible(false);
    if (style_.opening) glim::play(style_.opening, *this, place, 1);
    return addChild<Sprite>(0, style_.faces[item], place);
}

// They open in their turns as their own numbers say, so the places of picked items leave gaps.
Task PickBoard::openOthers() {
    const std::vector<int> rest = pick_.rest();
    const Seconds start = scheduler().now();
    for (std::size_t j = 0; j < rest.size(); ++j) {
        const int item = rest[j];
        // Due times count from the common start, so delays do not add up: with a step of 0.2s,
        // item 0 is due at 0.2s and item 3 at 0.8s.
        co_await waitUntil([&] { return scheduler().now() - start >= style_.otherStep * (item + 1); });
        greyOut(open(item));
        if (j < style_.others.size()) addPrize(item, style_.others[j]).setTint(Color::rgb(144, 144, 144));
    }
}

}  // namespace glim
