/*
 * Sets the touch mode that makes a layer modal, and puts a window's layout on such a layer.
 */
#include "app/layer/common/BaseLayer.h"

namespace glim {

BaseLayer::BaseLayer() {
    setSwallow(true);
}

void BaseLayer::setSwallow(bool swallow) {
    setTouchMode(swallow ? TouchMode::swallow : TouchMode::share);
}

Window::Window(std::string_view layoutName) : layout_(addChild<Layout>(0, layoutName)) {}

}  // namespace glim
