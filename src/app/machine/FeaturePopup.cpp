/*
 * Builds a window from its style and takes it down once. A button tap and the countdown both end
 * in close(), which dismisses whatever goes with the window, plays the sounds, raises the event
 * and then removes the window, at once or after a slide. While a request is pending, holdFor()
 * makes close() return early, and afterwards it may replay a press that came meanwhile. The free
 * functions write amounts into plain or digit-atlas labels and shade a screen edge.
 */
#include "app/machine/FeaturePopup.h"

#include "app/layer/common/PopupCountdown.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

constexpr Seconds slideIn = 0.5s;
constexpr Seconds slideOut = 0.3s;
constexpr Seconds soundDuck = 2s;

}  // namespace

Label& replaceByDigits(Layout& layout, std::string_view name, const DigitAtlas& digits, std::string text,
                       double scale, std::string newName) {
    Label& old = layout.label(name);
    // Parent and position are read before the removal, since the old label may be gone after it. A
    // label without a parent is replaced in the layout itself.
    Node& parent = old.parent() ? *old.parent() : layout;
    const Vec2 place = old.position();
    old.removeFromParent();
    Label& label = parent.addChild<GlyphLabel>(1, std::move(text), digits.image, digits.cell);
    label.setPosition(place).setName(newName.empty() ? std::string(name) : std::move(newName));
    label.setScale(scale);
    return label;
}

std::string atlasText(Coins amount) {
    std::string text = NumFormatTool::getResultNum(amount);
    std::ranges::replace(text, ',', ':');
    return text;
}

void showAmount(Label& label, Coins amount) {
    // The label's own type decides, so one made by replaceByDigits() gets 1:234 where an ordinary
    // one gets 1,234.
    label.setText(dynamic_cast<GlyphLabel*>(&label) ? atlasText(amount)
                                                    : NumFormatTool::getResultNum(amount));
}

Sprite& addEdgeShadow(Node& scene, std::string image, bool top) {
    constexpr int aboveControls = 20;
    const auto [width, height] = screenSize();
    Sprite& shadow =
        scene.addChild<Sprite>(aboveControls, std::move(image), Vec2{width / 2, top ? height : 0});
    // On a screen 1704 wide the picture is stretched 1.5 times; at 1136 or less it keeps its own
    // width.
    shadow.setAnchor({0.5, top ? 1.0 : 0.0}).setScale({std::max(1.0, width / 1136), 1});
    return shadow;
}

FeaturePopup::FeaturePopup(const PopupStyle& style, Coins amount, Node* over)
    : Window(style.layout),
      beforeReply_(style.beforeReply),
      silent_(style.silent),
      sound_(style.sound),
      pressDucks_(style.pressDucks) {
    setSwallow(style.beneath == Beneath::shut);
    if (style.backdrop)
        addChild<Sprite>(-1, "blackbg.png", screenCenter()).setScale(1.5).setOpacity(*style.backdrop);
    if (!style.slidingNode.empty()) {
        Node& backdrop = layout().node(style.slidingNode);
        const Vec2 place = backdrop.position();
        // A backdrop 600 high starts at y = -600 and rises to the place that the layout gave it.
        backdrop.setPosition({place.x, -backdrop.size().height});
        backdrop.tween().moveTo(place, slideIn);
        sliding_ = backdrop;
    }
    if (!sound_.empty()) musicPlay().playThemeSound(sound_, soundDuck);
    for (const auto& control : style.buttons) layout().onTap(control, [this] { close(); });
    // Plain digits come without separators, and this branch does not test for an empty name, so
    // such a style must name its label.
    if (style.plainDigits) {
        layout().label(style.amountLabel).setText(std::to_string(amount));
    } else if (!style.amountLabel.empty()) {
        showAmount(layout().label(style.amountLabel), amount);
    }
    if (style.countdownDrop)
        countdown_ = addCountdown(
            over ? *over : *this, [this] { close(); }, *style.countdownDrop, style.countdownLeft);
}

// A countdown on `over` is not the window's child and its callback holds `this`, so it has to go
// even when the window is removed without close().
FeaturePopup::~FeaturePopup() {
    dismiss(countdown_);
    company_.dismissAll();
}

Task FeaturePopup::holdFor(Task request, std::string nodeName) {
    heldNode_ = std::move(nodeName);
    showHeld(true);
    // Presses are dropped during this hold, the countdown's among them, so a single one at its end
    // could be lost.
    if (beforeReply_ == PopupStyle::BeforeReply::pressIgnored && countdown_) countdown_->keepPressing();
    co_await waitUntil([&] { return !request.active(); });
    // The hold must be lifted before the stored press is replayed, because close() does nothing
    // but note the press while held_ is set.
    showHeld(false);
    if (pressed_) close();
}

void FeaturePopup::showHeld(bool held) {
    held_ = held;
    if (beforeReply_ == PopupStyle::BeforeReply::buttonDisabled) {
        layout().button(heldNode_).setEnabled(!held);
    } else {
        layout().node(heldNode_).setVisible(!held);
    }
}

void FeaturePopup::close() {
    if (held_) {
        pressed_ = beforeReply_ == PopupStyle::BeforeReply::pressWaits;
        return;
    }
    // During the slide the window is still there and can be pressed again; this keeps the sounds,
    // the event and the removal to one run.
    if (std::exchange(closing_, true)) return;
    dismiss(countdown_);
    company_.dismissAll();
    if (!silent_) musicPlay().playBtnEft();
    if (!sound_.empty())
        musicPlay().playThemeSound(sound_, pressDucks_ ? std::optional(soundDuck) : std::nullopt);
    pressed.raise();
    if (!sliding_) {
        removeFromParent();
        return;
    }
    // It drops as far below the screen as it stands above it.
    Node& backdrop = *sliding_;
    backdrop.tween().moveTo({backdrop.position().x, -backdrop.position().y}, slideOut).call([this] {
        removeFromParent();
    });
}

}  // namespace glim
