// The title signs over a machine that make way for its pop-ups: a sign whose place a pop-up's own title would
// meet hides while any such pop-up is up.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace glim {

class TitleSigns : public Component {
public:
    explicit TitleSigns(const Owner& machine) : Component(machine) {}

    void add(Node& sign) { signs_.emplace_back(sign); }
    // The signs hide now, and show again once that window and every other that they made way for have gone.
    void makeWayFor(Node& window);

private:
    void show(bool shown);

    std::vector<Handle<Node>> signs_;
    std::vector<Handle<Node>> windows_;
    Job watch_;
};

}  // namespace glim
