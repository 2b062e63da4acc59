// The VIP window: seven jewels, lit up to the player's level, and a frame round that level.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class VipLayer : public Window {
public:
    explicit VipLayer(int viplevel);
};

}  // namespace glim
