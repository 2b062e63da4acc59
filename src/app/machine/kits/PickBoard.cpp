/*
 * Runs a board on which the player uncovers prizes that were fixed beforehand, in the order of the
 * list, whichever items are touched. `play` adds up the sum and has `reveal` open the item and
 * count the prize in; when the picks are over, `openOthers` uncovers what is left in grey. `open`
 * and `addPrize` serve both stages, and `sum_` links the picks to the counting.
 */
#include "app/machine/kits/PickBoard.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

// The area is centred on its place: an item of 100 by 80 at (300, 200) starts at (250, 160).
std::vector<Rect> areasOf(const PickBoardStyle& style) {
    std::vector<Rect> areas;
    for (const Vec2 place : style.places)
        areas.push_back({place - Vec2{style.itemSize.width / 2, style.itemSize.height / 2}, style.itemSize});
    return areas;
}

}  // namespace

PickBoard::PickBoard(PickBoardStyle style)
    : style_(std::move(style)), pick_(addChild<ScriptedPick>(2, areasOf(style_), style_.release)) {
    for (const Vec2 place : style_.places) {
        if (style_.closed) {
            backs_.push_back(&glim::play(style_.closed, *this, place, 1));
        } else {
            backs_.push_back(&addChild<Sprite>(0, style_.back, place));
        }
        backs_.back()->setScale(style_.itemScale);
    }
}

Task PickBoard::play(std::vector<Coins> prizes, int picks) {
    int left = picks;
    // Five picks with the prizes 10, 20 and 30 allow three entries. From a sum of 0 `counted` then
    // tells 10 with 4 left, 30 with 3 and 60 with 2, and the line after the picking brings the
    // picks left to 0.
    const int entries = std::min<int>(picks, std::ssize(prizes));
    co_await pick_.play(entries, [&](int item, int entry) {
        sum_ += prizes[entry];
        counted.raise(sum_, std::max(--left, 0));
        return reveal(item, prizes[entry], entry + 1 == entries);
    });
    // A list that runs out ends the picking.
    if (left > 0) counted.raise(sum_, left = 0);
    // Must come before `openOthers`, which replaces `lastOpening_` with its own animations. Passes
    // at once where no opening was played.
    if (style_.othersAfterOpening)
        co_await waitUntil([this] { return !lastOpening_ || lastOpening_->movement().empty(); });
    co_await wait(style_.beforeOthers);
    co_await openOthers();
    co_await wait(style_.afterOthers);
}

Task PickBoard::reveal(int item, Coins prize, bool last) {
    open(item, prize);
    addPrize(item, prize, style_.prizeDepth).setTint(style_.prizeTint);
    if (!count_) co_return;
    // The sum already includes this prize, so the count starts from the sum less the prize: 20
    // that makes 30 counts from 10 to 30.
    Task count = count_(sum_ - prize, sum_);
    if (last) {
        // Kept in a member instead of awaited, so the last pick does not hold up the rest of the
        // board until its count is done.
        lastCount_ = std::move(count);
    } else {
        co_await count;
    }
}

Label& PickBoard::addPrize(int item, Coins prize, int depth) {
    const std::string text = style_.plainPrizes ? std::to_string(prize) : atlasText(prize);
    Label& label = addChild<GlyphLabel>(depth, text, style_.digits.image, style_.digits.cell);
    label.setPosition(style_.places[item] + style_.prizeOffset)
        .setScale(style_.prizeScale)
        .setName(fmt::format("prize_{}", item + 1));
    return label;
}

// Returns the face and not the opening animation, so the caller's grey falls on the face alone. A
// face chosen by prize needs a prize; otherwise the item's own entry in `faces` is used, and `at`
// throws if there is none.
Node& PickBoard::open(int item, std::optional<Coins> prize) {
    const Vec2 place = style_.places[item];
    if (style_.closed) {
        backs_[item]->removeFromParent();
    } else {
        backs_[item]->setVisible(false);
    }
    if (style_.opening) lastOpening_ = glim::play(style_.opening, *this, place, style_.openingDepth);
    const std::string face = style_.faceOf && prize ? style_.faceOf(*prize) : style_.faces.at(item);
    Node& shown = addChild<Sprite>(0, face, place);
    shown.setScale(style_.itemScale);
    return shown;
}

std::optional<Coins> PickBoard::otherPrize(std::size_t j) const {
    const std::vector<Coins>& others = style_.others;
    if (j < others.size()) return others[j];
    // With the prizes 5 and 10, the items left over get 5, 10, 5, 10 and so on, as 3 % 2 picks
    // index 1. The test for an empty list keeps the remainder from dividing by zero.
    if (style_.othersRepeat && !others.empty()) return others[j % others.size()];
    return {};
}

// They open in their turns as their own numbers say, so the places of picked items leave gaps.
Task PickBoard::openOthers() {
    const std::vector<int> rest = pick_.rest();
    const Seconds start = scheduler().now();
    if (!rest.empty() && !style_.othersSound.empty())
        musicPlay().playThemeSound(style_.othersSound, style_.othersDuck);
    for (std::size_t j = 0; j < rest.size(); ++j) {
        const int item = rest[j];
        const std::optional<Coins> prize = otherPrize(j);
        // A skipped item costs no wait.
        if (!prize && style_.missingStayCovered) continue;
        // Measured from one common start, so delays do not add up: with a step of 0.1 s, items 0
        // and 3 open at 0.1 s and 0.4 s. An item whose time has already passed opens at once.
        co_await waitUntil([&] { return scheduler().now() - start >= style_.otherStep * (item + 1); });
        greyOut(open(item, prize));
        if (!prize) continue;
        Label& label = addPrize(item, *prize, style_.otherPrizeDepth);
        // A tint of its own replaces the grey on the label; the face beneath is greyed either way.
        if (style_.otherTint) {
            label.setTint(*style_.otherTint);
        } else {
            greyOut(label);
        }
    }
}

}  // namespace glim
