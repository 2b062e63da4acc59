// Motion blur, made once so that drawing it costs no more than the sharp picture.
#pragma once

#include <vector>

#include "platform/gfx/Texture.h"

namespace glim {

// Copies that are smeared `reach` pixels up and down, and taller by as much. They keep their names.
std::vector<Image> smear(const std::vector<Image>& pictures, int reach);

}  // namespace glim
