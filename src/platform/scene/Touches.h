// Follows one finger, and tells the nodes that claimed it.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace glim {

class Touches {
public:
    // The nodes that a touch there would be offered to, in turn.
    static std::vector<Handle<Node>> listenersAt(Node& root, Vec2 point);

    void press(Node& root, Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);

    // Cancels the touch for every other claimant: a list does so when a press on a row turns into a drag.
    void capture(const Node& keeper);

private:
    Touch touch_;
    std::vector<Handle<Node>> claimants_;
};

}  // namespace glim
