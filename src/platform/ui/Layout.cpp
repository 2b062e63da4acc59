#include "platform/ui/Layout.h"

namespace glim {

Layout::Layout(std::string_view name) {
    load(name, ".layout.json", screenSize());
    playBeside("ambient");
    if (hasTimeline("Default Timeline")) play("Default Timeline");
}

Label& Layout::label(std::string_view name) {
    auto* const found = dynamic_cast<Label*>(find(name));
    return found ? *found : get<TtfLabel>(name);
}

std::vector<Button*> Layout::controls(std::string_view control) const {
    std::vector<Button*> buttons;
    for (const auto& part : parts()) {
        auto* const button = dynamic_cast<Button*>(part.get());
        if (button && button->controlName() == control) buttons.push_back(button);
        if (const auto* nested = dynamic_cast<const Layout*>(part.get()); nested && nested != this) {
            std::ranges::copy(nested->controls(control), std::back_inserter(buttons));
        }
    }
    return buttons;
}

void Layout::onControl(std::string_view control, const std::function<void(Button&, ControlEvent)>& handler) {
    const auto buttons = controls(control);
    if (buttons.empty()) reportAbsent(control);
    for (Button* button : buttons) {
        button->control.listen(*this, [handler, button](ControlEvent event) { handler(*button, event); });
    }
}

void Layout::onTap(std::string_view control, const std::function<void()>& handler) {
    onControl(control, [handler](Button&, ControlEvent event) {
        if (event == ControlEvent::touchUpInside) handler();
    });
}

Armature::Armature(std::string_view name, Vec2 position) {
    load(name, ".anim.json", {});
    setPosition(position);
    for (const auto& part : parts()) {
        if (part.get() == this) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(part.get());
        rest_.push_back(
            {part, part->visible(), part->opacity(), part->tint(), sprite ? sprite->image() : Image()});
    }
    playBeside("ambient");
}

void Armature::beforeTimeline() {
    pose() = {};
    for (const Rest& rest : rest_) {
        if (!rest.node) continue;
        rest.node->setVisible(rest.visible).setOpacity(rest.opacity).setTint(rest.tint).pose() = {};
        if (rest.image) static_cast<Sprite&>(*rest.node).setImage(rest.image);
    }
}

}  // namespace glim
