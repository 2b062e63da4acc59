/*
 * A window that clips one child node, the strip, which carries the rows and is moved up as the
 * list scrolls. Touches move the strip directly while dragging; glide, run once a frame, measures
 * the finger's speed and after release lets the strip coast and spring back from its ends. Changes
 * of offset pass through setOffset, which also builds and drops rows when a RowMaker is set.
 * Without one, rows come from addItem and stay.
 */
#include "platform/ui/ScrollList.h"

#include <climits>

#include "platform/scene/Stage.h"

namespace glim {
namespace {

constexpr double dragThreshold = 10;
// At 60 frames a second, one frame leaves 95% of the speed inside the list and 61% beyond an end,
// and takes back 18% of the overshoot.
constexpr double friction = 3;  // these three are rates of decay, per second
constexpr double edgeFriction = 30;
constexpr double springBack = 12;

}  // namespace

ScrollList::ScrollList(Size size, double pitch) : strip_(addChild<Node>(0)), pitch_(pitch) {
    Node::setSize(size).setClips(true).setTouchMode(TouchMode::intercept);
    eachFrame([this](Seconds frameTime) { glide(frameTime); });
}

void ScrollList::setRows(std::size_t count, RowMaker make) {
    strip_.removeAllChildren();
    built_.clear();
    rowCount_ = count;
    // The maker and the count must be in place before scrollTo, which builds the first rows
    // through setOffset.
    make_ = std::move(make);
    scrollTo(0);
}

void ScrollList::clear() {
    setRows(0, {});
}

// Made rows are dropped and built anew for the new pitch; added items are only spaced again. The
// offset stays as it was.
void ScrollList::setPitch(double pitch) {
    pitch_ = pitch;
    if (!make_) return arrange();
    for (const auto& [index, row] : built_) row->removeFromParent();
    built_.clear();
    buildInView();
}

void ScrollList::scrollTo(double offset) {
    speed_ = 0;
    // overshoot() reads offset_, so the wanted value is stored first and then corrected. Ten rows
    // of 50 in a window of 200 hide 300, so scrollTo(400) ends at 300.
    offset_ = offset;
    setOffset(offset - overshoot());
}

void ScrollList::arrange() {
    for (double middle = pitch_ / 2; const auto& item : items()) {
        item->setAnchor({0.5, 0.5});
        item->setPosition({size().width / 2, size().height - middle});
        middle += pitch_;
    }
}

// A window's height of rows beyond each end is kept ready, so that a fling does not outrun them. Those in
// the window are built at once, the others one a frame: a new list costs, in one frame, what it shows.
void ScrollList::buildInView() {
    // With no rows, rowCount_ - 1 below would wrap round to a huge index.
    if (!make_ || rowCount_ == 0) return;
    const auto rowAt = [&](double depth) {
        return static_cast<std::size_t>(std::clamp(std::floor(depth / pitch_), 0.0, double(rowCount_ - 1)));
    };
    // With a pitch of 50, a window of 200 and an offset of 300, rows 2 to 14 are kept and rows 6
    // to 10 count as in the window.
    const std::size_t first = rowAt(offset_ - size().height), last = rowAt(offset_ + 2 * size().height);
    std::erase_if(built_, [&](const auto& entry) {
        const bool away = entry.first < first || entry.first > last;
        if (away) entry.second->removeFromParent();
        return away;
    });
    const auto build = [&](std::size_t index) {
        if (built_.contains(index)) return false;
        // Rows are built out of order, so the index is passed as the child's order to keep items()
        // sorted.
        Node& row = strip_.addChild(make_(index), static_cast<int>(std::min<std::size_t>(index, INT_MAX)));
        row.setAnchor({0.5, 0.5}).setPosition({size().width / 2, size().height - pitch_ * (index + 0.5)});
        built_[index] = &row;
        return true;
    };
    const std::size_t top = rowAt(offset_), bottom = rowAt(offset_ + size().height);
    for (std::size_t index = top; index <= bottom; ++index) build(index);
    // The nearest of the others first, above and below by turns.
    for (std::size_t step = 1; top >= first + step || bottom + step <= last; ++step) {
        // The first row actually built ends the call. While no finger is down, glide calls this
        // each frame, so the spare rows are completed even at rest. Comparing sums avoids
        // subtracting below zero in unsigned indices.
        if ((top >= first + step && build(top - step)) || (bottom + step <= last && build(bottom + step)))
            return;
    }
}

void ScrollList::setOffset(double offset) {
    offset_ = offset;
    strip_.setPosition({0, offset});
    buildInView();
}

// Negative above the first row, positive past the last, 0 between. A list shorter than its window
// has no room to scroll, so any offset but 0 is overshoot.
double ScrollList::overshoot() const {
    const double hidden = pitch_ * static_cast<double>(rowCount()) - size().height;
    return offset_ - std::clamp(offset_, 0.0, std::max(0.0, hidden));
}

double ScrollList::along(Vec2 screenDelta) const {
    // Subtracting the mapped origin removes the list's own position and leaves a pure distance in
    // its units.
    return (toLocal(screenDelta) - toLocal({})).y;
}

bool ScrollList::onTouchBegan(const Touch&) {
    grip_ = Grip::held;
    speed_ = 0;
    return true;
}

void ScrollList::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began, so a slow drag made of tiny steps still counts.
    if (grip_ == Grip::held && std::abs(along(touch.position - touch.start)) > dragThreshold) {
        grip_ = Grip::dragged;
        stage().touches().capture(*this);
    }
    // Past an end the list follows at 0.35 of the finger: 20 units of travel move it 7.
    if (grip_ == Grip::dragged) setOffset(offset_ + along(touch.delta()) * (overshoot() == 0 ? 1 : 0.35));
}

// speed_ is left alone, so the next glide carries the fling on; settled is then raised again when
// that comes to rest.
void ScrollList::onTouchCancelled() {
    grip_ = Grip::none;
    settled.raise();
}

void ScrollList::glide(Seconds frameTime) {
    const double seconds = std::max(frameTime.count(), 1e-3);
    // Half of the old speed is mixed in, which smooths uneven frames. A finger that stops before
    // letting go halves the speed each frame: 800, 400, 200.
    if (grip_ == Grip::dragged) speed_ = mix(speed_, (offset_ - lastOffset_) / seconds, 0.5);
    if (grip_ == Grip::none) {
        speed_ *= std::exp(-seconds * (overshoot() == 0 ? friction : edgeFriction));
        // Exponential decay never reaches zero, so a crawl is cut off here.
        if (std::abs(speed_) < 5) speed_ = 0;
        setOffset(offset_ + speed_ * seconds - overshoot() * (1 - std::exp(-seconds * springBack)));
        const bool gliding = speed_ != 0 || std::abs(overshoot()) > 0.5;
        // Raised once, on the frame where gliding turns to rest.
        if (std::exchange(gliding_, gliding) && !gliding) settled.raise();
    }
    lastOffset_ = offset_;
}

}  // namespace glim
