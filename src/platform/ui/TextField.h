// One line of text that the player can type into. A tap gives it the keyboard.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Label.h"

namespace glim {

struct Input;

class TextField : public Node {
public:
    enum class Edit { began, changed, returned, ended };

    // Placed from its bottom left. The placeholder shows while the field is empty and not in use.
    TextField(Size size, TextStyle style, std::string placeholder);
    ~TextField() override;

    const std::string& text() const { return text_; }

    // Editing always closes with `returned`, then `ended`, whether by the return key or by a tap elsewhere.
    Event<Edit> edited;

    bool onTouchBegan(const Touch& touch) override { return contains(touch.position); }
    void onTouchEnded(const Touch& touch) override;

private:
    void onInput(const Input& input);
    void setFocus(bool focused);
    void show();

    Label& label_;
    Node& caret_;
    std::string placeholder_;
    std::string text_;
    bool focused_ = false;
};

}  // namespace glim
