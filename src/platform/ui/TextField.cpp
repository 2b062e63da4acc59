/*
 * A label, a blinking caret and a placeholder behind one focus flag. A tap inside sets the focus,
 * after which keyboard input edits the text; enter or a press outside gives it up. setFocus and
 * onInput change the state, call show to redraw from it, and raise edited last, so listeners find
 * text and display up to date.
 */
#include "platform/ui/TextField.h"

#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace glim {
namespace {

// In bytes of UTF-8, not in characters.
constexpr std::size_t longestText = 400;
constexpr double caretWidth = 2;

// Bytes of the form 10xxxxxx continue a character, so they go first and then its lead byte: for
// "é", a9 and then c3. An empty text stays empty.
void dropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && (utf8.back() & 0xc0) == 0x80) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

TextField::TextField(Size size, TextStyle style, std::string placeholder)
    : label_(addChild<TtfLabel>(0, "", style)),
      caret_(addChild<ColorBox>(0, style.color)),
      placeholder_(std::move(placeholder)) {
    Node::setSize(size).setClips(true).setTouchMode(TouchMode::swallow);
    label_.setAnchor({0, 0.5});
    caret_.setSize({caretWidth, style.size}).setAnchor({0, 0.5});
    caret_.tween().fadeTo(0, 0.5s, Ease::step).fadeTo(255, 0.5s, Ease::step).forever();
    stage().keyboard.listen(*this, [this](const Input& input) { onInput(input); });
    show();
}

TextField::~TextField() {
    // Another field may hold the keyboard, so it is switched off only by the field in focus.
    if (focused_) Display::current().setTextInput(false);
}

void TextField::onTouchEnded(const Touch& touch) {
    if (!focused_ && contains(touch.position)) setFocus(true);
}

void TextField::onInput(const Input& input) {
    using enum Input::Kind;
    // The listener runs for the field's whole life, so input meant for others arrives here too.
    if (!focused_) return;
    if (input.kind == enter || (input.kind == press && !contains(input.point))) return setFocus(false);

    if (input.kind == backspace) {
        dropLastCharacter(text_);
    } else if (input.kind == Input::Kind::text && text_.size() < longestText) {
        text_ += input.text;
    } else {
        return;
    }
    show();
    edited.raise(Edit::changed);
}

void TextField::setFocus(bool focused) {
    // show() reads the flag, so it is set first.
    focused_ = focused;
    Display::current().setTextInput(focused);
    show();
    if (!focused) edited.raise(Edit::returned);
    edited.raise(focused ? Edit::began : Edit::ended);
}

// While typing, a long text slides left so that its end stays in view.
void TextField::show() {
    const bool hint = text_.empty() && !focused_;
    label_.setText(hint ? placeholder_ : text_).setFit(hint ? size().width : 0).setOpacity(hint ? 170 : 255);
    // The label is measured after its text is set. In a field of 200, a text of 250 starts at -52
    // and the caret stands at 198, just inside the right edge.
    const double left = focused_ ? std::min(0.0, size().width - caretWidth - label_.size().width) : 0;
    label_.setPosition({left, size().height / 2});
    caret_.setPosition({left + label_.size().width, size().height / 2}).setVisible(focused_);
}

}  // namespace glim
