// Screens and skeletal animations, loaded by name. docs/resource-formats.md describes their files.
#pragma once

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Composition.h"
#include "platform/ui/Label.h"

namespace glim {

// Starts its "Default Timeline" by itself. A timeline leaves the nodes as it last set them.
class Layout : public Composition {
public:
    Layout() = default;
    explicit Layout(std::string_view name);

    Label& label(std::string_view name);
    Button& button(std::string_view name) { return get<Button>(name); }
    Sprite& sprite(std::string_view name) { return get<Sprite>(name); }

    // Binds every button of that control name, for as long as the layout lives.
    void onTap(std::string_view control, const std::function<void()>& handler);
    void onControl(std::string_view control, const std::function<void(Button&, ControlEvent)>& handler);

private:
    std::vector<Button*> controls(std::string_view control) const;
};

// A skeletal animation. Each movement starts from the resting pose.
class Armature : public Composition {
public:
    Armature() = default;
    explicit Armature(std::string_view name, Vec2 position = {});

private:
    struct Rest {
        Handle<Node> node;
        bool visible;
        double opacity;
        Color tint;
        Image image;
    };

    void beforeTimeline() override;

    std::vector<Rest> rest_;
};

}  // namespace glim
