// Motion blur, made once so that drawing it costs no more than the sharp picture.
#pragma once

#include "platform/gfx/Texture.h"

namespace glim {

// A copy that is smeared `reach` pixels up and down, and taller by as much. It keeps the name.
Image smear(const Image& picture, int reach);

}  // namespace glim
