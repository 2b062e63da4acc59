#include "platform/ui/Button.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Images.h"

namespace glim {
namespace {

constexpr double pressedScale = 0.95;
constexpr Color pressedShade = Color::hex(0xc8c8c8);
constexpr Color disabledShade = Color::hex(0xa8a8a8);

}  // namespace

Button::Button(std::string_view image, Vec2 position) : Sprite(image, position) {
    setTouchMode(TouchMode::swallow);
}

void Button::setStateImages(std::string_view pressed, std::string_view disabled) {
    pressedImage_ = images().get(pressed);
    disabledImage_ = images().get(disabled);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) onTouchCancelled();
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !contains(touch.position)) return false;
    press_ = Press::inside;
    control.raise(ControlEvent::touchDown);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (press_ == Press::none) return;
    const Press now = contains(touch.position) ? Press::inside : Press::outside;
    if (std::exchange(press_, now) != now) {
        control.raise(now == Press::inside ? ControlEvent::dragEnter : ControlEvent::dragExit);
    }
    if (now == Press::outside) control.raise(ControlEvent::dragOutside);
}

void Button::onTouchEnded(const Touch&) {
    if (!isShown()) return onTouchCancelled();
    const Press ended = std::exchange(press_, Press::none);
    if (ended == Press::outside) control.raise(ControlEvent::touchUpOutside);
    if (ended != Press::inside) return;
    control.raise(ControlEvent::touchUpInside);
    tapped.raise();
}

void Button::onTouchCancelled() {
    if (std::exchange(press_, Press::none) != Press::none) control.raise(ControlEvent::touchCancel);
}

void Button::drawTree(Canvas& canvas, const Paint& paint) {
    Paint look = paint;
    if (press_ == Press::inside) {
        const Vec2 center = size().center();
        look.transform = paint.transform * Transform::place(center, {pressedScale, pressedScale}, 0, center);
        if (!pressedImage_) look.tint = paint.tint * pressedShade;
    }
    if (greysOut()) look.grey = true;
    // A disabled picture is shown as it was drawn, unless there is a caption to dim with it.
    if (!enabled_ && disabledImage_ && !children().empty()) look.tint = paint.tint * disabledShade;
    Sprite::drawTree(canvas, look);
}

void Button::draw(Canvas& canvas, const Paint& paint) {
    const Image& state = !enabled_ ? disabledImage_ : press_ == Press::inside ? pressedImage_ : image();
    const Image& shown = state ? state : image();
    inset_ > 0 ? canvas.drawFrame(shown, box(), inset_, paint) : canvas.draw(shown, box(), paint);
}

}  // namespace glim
