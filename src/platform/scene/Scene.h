// The root of one screen.
#pragma once

#include "platform/scene/Node.h"

namespace glim {

// A node as large as the screen, placed from its bottom left.
class Layer : public Node {
public:
    Layer() { Node::setSize(screenSize()); }
};

class Scene : public Layer {
public:
    // It is the running scene, and the fade that brought it is over.
    virtual void onEntered() {}
};

}  // namespace glim
