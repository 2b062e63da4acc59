// The page of an outside points shop in the phone's own web view, and the lobby's button that leads there.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class WebviewLayer : public Window {
public:
    WebviewLayer();

    // Signs the player in, so it stays out of the log.
    static std::string signedAddress();
};

// Placed by its centre.
class AdButton : public Layout {
public:
    explicit AdButton(const std::function<void()>& callback);
};

}  // namespace glim
