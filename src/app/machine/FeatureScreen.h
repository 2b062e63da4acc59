// The base of a feature's own screen, a game or a pick over the play scene. Each screen says whether a touch
// that none of its own controls takes stops on it or reaches the machine and the play scene beneath.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/machine/Theme.h"

namespace glim {

class FeatureScreen : public BaseLayer {
protected:
    // A screen that lets touches through still sees every one, as the nodes beneath it do.
    explicit FeatureScreen(Beneath beneath) { setSwallow(beneath == Beneath::shut); }
};

}  // namespace glim
