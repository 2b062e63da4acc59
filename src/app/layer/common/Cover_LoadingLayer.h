// The cover with the game's logo and a progress bar. It is not modal.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace glim {

class Cover_LoadingLayer : public Layer {
public:
    Cover_LoadingLayer();

    double loadingPercent() const { return loadingbar_.percent(); }
    void setLoadingPercent(double percent);

private:
    void spinLogo();

    Layout& layout_;
    ProgressBar& loadingbar_;
};

}  // namespace glim
