// A sprite whose picture comes from a web address, mostly a player's avatar. It is empty until that is there.
#pragma once

#include "platform/scene/Sprite.h"

namespace glim {

class NetSprite : public Sprite {
public:
    // The picture fills `psize` whatever its proportions.
    NetSprite(const std::string& url, Size psize);
};

}  // namespace glim
