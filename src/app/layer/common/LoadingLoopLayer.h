// The busy spinner. It blocks every touch until its opener removes it.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class LoadingLoopLayer : public Window {
public:
    LoadingLoopLayer() : Window("Loadingloop") {
        layout().node("loopimg").tween().rotateBy(180, 1s).forever();
    }
};

}  // namespace glim
