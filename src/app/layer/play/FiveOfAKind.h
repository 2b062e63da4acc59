// The banner over the reels for a line of five or six like symbols. It closes by itself.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class FiveOfAKind : public Window {
public:
    enum class EffectType { fiveofakind = 1, sixofakind };

    explicit FiveOfAKind(EffectType kind);
};

}  // namespace glim
