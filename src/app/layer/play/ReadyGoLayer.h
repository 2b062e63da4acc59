// The four seconds of "ready, go" that open a King of Gamblers game. It takes no touches.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace glim {

class ReadyGoLayer : public Layer {
public:
    ReadyGoLayer() {
        addChild<Layout>(0, "game_go");
        tween().wait(4s).remove();
    }
};

}  // namespace glim
