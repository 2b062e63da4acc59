// A picture that can be pressed. Its children (a caption, an icon) sink and dim with it.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Sprite.h"

namespace glim {

enum class ControlEvent {
    touchDown,
    dragEnter,
    dragExit,
    dragOutside,
    touchUpInside,
    touchUpOutside,
    touchCancel
};

class Button : public Sprite {
public:
    // Without a picture it is an invisible area, which needs a size.
    explicit Button(std::string_view image = {}, Vec2 position = {});

    // Either may be empty: the normal picture then darkens, or turns grey.
    void setStateImages(std::string_view pressed, std::string_view disabled);
    // Stretches as a frame with this border.
    void setInset(double inset) { inset_ = inset; }

    bool enabled() const { return enabled_; }
    // A disabled button lets touches through. Disabling one that is held cancels the press.
    void setEnabled(bool enabled);
    // Disabled without a picture for it, it draws itself and its children grey.
    bool greysOut() const { return !enabled_ && !disabledImage_; }

    // The name that its handler is bound by; several buttons may share one.
    const std::string& controlName() const { return controlName_; }
    void setControlName(std::string name) { controlName_ = std::move(name); }

    Event<ControlEvent> control;
    Event<> tapped;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void drawTree(Canvas& canvas, const Paint& paint) override;

private:
    enum class Press { none, inside, outside };

    Image pressedImage_;
    Image disabledImage_;
    std::string controlName_;
    double inset_ = 0;
    bool enabled_ = true;
    Press press_ = Press::none;
};

}  // namespace glim
