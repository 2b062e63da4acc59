// Runs one scene at a time on the display: its frames, its input and the fade to the next.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Event.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Images.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touches.h"

namespace glim {

// Needs a Runtime and a SearchPath that outlive it.
class Stage : public Current<Stage> {
public:
    explicit Stage(const Display::Options& options);
    ~Stage();

    // An empty one until the first is given.
    Scene& scene() const { return *scene_; }

    // The old scene ends at once; its last picture fades to black, and the new scene fades in from there.
    void replaceScene(std::unique_ptr<Scene> next, Seconds fade = 0s);
    // Destroys the running scene now. Not from inside a frame.
    void clear();

    void handle(const Input& input);
    void update(Seconds frameTime);
    void draw();

    // Frees the pictures and fonts that nothing uses.
    void releaseUnused();

    Display& display() { return display_; }
    Touches& touches() { return touches_; }
    int drawCalls() const { return canvas_.drawCalls(); }

    // Keys and text, and every press, for the text field that has the focus.
    Event<const Input&> keyboard;

    // Ends a node now and destroys it after the frame.
    void bury(std::unique_ptr<Node> node);

private:
    void sweep();

    Display display_;
    Canvas canvas_;
    Images images_;
    Fonts fonts_;
    Touches touches_;
    std::vector<std::unique_ptr<Node>> buried_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> leaving_;
    Seconds fade_{};
    Seconds fadeLeft_{};
    bool entering_ = false;
};

inline Stage& stage() {
    return Stage::current();
}

}  // namespace glim
