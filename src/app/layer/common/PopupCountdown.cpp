#include "app/layer/common/PopupCountdown.h"

#include "platform/scene/Sprite.h"

namespace glim {
namespace {

constexpr int countdownDepth = 99;

TextStyle numberStyle() {
    TextStyle style;
    style.size = 60;
    style.outline = 3;
    style.outlineColor = Color::hex(0x1a0b33);
    return style;
}

}  // namespace

PopupCountdown::PopupCountdown(std::function<void()> action, double changey, double changex, int seconds)
    : TtfLabel("", numberStyle()) {
    setPosition(screenCenter() - Vec2{changex, changey});
    Sprite& dial = addChild<Sprite>(-1, "countdown_dial.png");
    count(seconds, std::move(action));
    dial.setPosition(size().center());
}

Task PopupCountdown::count(int seconds, std::function<void()> action) {
    for (int left = seconds; left >= 0; --left) {
        setText(std::to_string(left));
        co_await wait(1s);
    }
    co_await wait(0.5s);
    setVisible(false);
    action();
}

PopupCountdown& addCountdown(Node& popup, std::function<void()> action, double changey, double changex,
                             int seconds) {
    return popup.addChild<PopupCountdown>(countdownDepth, std::move(action), changey, changex, seconds);
}

}  // namespace glim
