// The base of every modal window: it claims every touch, wherever it lands, and nothing beneath gets it.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace glim {

class BaseLayer : public Layer {
public:
    BaseLayer();

    // Off, it still claims the touch, but the nodes beneath receive it too.
    void setSwallow(bool swallow);
};

// A modal window that shows one layout. The layout's buttons lie above the layer, so they are asked first.
class Window : public BaseLayer {
public:
    explicit Window(std::string_view layoutName);

    Layout& layout() const { return layout_; }

private:
    Layout& layout_;
};

}  // namespace glim
