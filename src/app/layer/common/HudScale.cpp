/*
 * Compares the screen's shape with the design's; 1136 by 640 gives 1.
 */
#include "app/layer/common/HudScale.h"

#include "app/publicdata/Config.h"
#include "platform/scene/Node.h"

namespace glim {

double hudScale() {
    constexpr double designAspect = 1136.0 / 640;
    // About 0.90, where a 4:3 shape would give 0.75 below.
    if (config().Device_Is_Ipad) return 1024.0 / 1136;
    return screenSize().width / screenSize().height / designAspect;
}

}  // namespace glim
