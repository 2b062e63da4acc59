/*
 * Counts down in a task that the constructor starts, then runs the action, and repeats it if
 * keepPressing was called. All countdowns share one list of handles to their dials, from which
 * shownBoxes collects the boxes on show.
 */
#include "app/layer/common/PopupCountdown.h"

#include "platform/scene/Sprite.h"

namespace glim {
namespace {

constexpr int countdownDepth = 99;

std::vector<Handle<Sprite>>& dials() {
    static std::vector<Handle<Sprite>> all;
    return all;
}

// White, 60 points and flat: it stands on its medal, which is dark enough to read it by.
TextStyle numberStyle() {
    TextStyle style;
    style.size = 60;
    return style;
}

}  // namespace

PopupCountdown::PopupCountdown(std::function<void()> action, double changey, double changex, int seconds)
    : TtfLabel("", numberStyle()) {
    setPosition(screenCenter() - Vec2{changex, changey});
    Sprite& dial = addChild<Sprite>(-1, "countdown_dial.png");
    count(seconds, std::move(action));
    // Centred after count has started, because the label's size depends on the first number set
    // there.
    dial.setPosition(size().center());
    // Drops the handles of dials that are gone, or the list would grow with every pop-up.
    std::erase_if(dials(), [](const Handle<Sprite>& each) { return !each; });
    dials().emplace_back(dial);
}

std::vector<Rect> PopupCountdown::shownBoxes() {
    std::vector<Rect> boxes;
    for (const Handle<Sprite>& dial : dials()) {
        if (dial && dial->isShown()) boxes.push_back(dial->screenBox());
    }
    return boxes;
}

Task PopupCountdown::count(int seconds, std::function<void()> action) {
    for (int left = seconds; left >= 0; --left) {
        setText(std::to_string(left));
        co_await wait(1s);
    }
    // From 5, six numbers stand for 1 s each, so the action runs after 6.5 s.
    co_await wait(0.5s);
    setVisible(false);
    action();
    while (keepsPressing_) {
        co_await wait(1s);
        action();
    }
}

PopupCountdown& addCountdown(Node& popup, std::function<void()> action, double changey, double changex,
                             int seconds) {
    return popup.addChild<PopupCountdown>(countdownDepth, std::move(action), changey, changex, seconds);
}

}  // namespace glim
