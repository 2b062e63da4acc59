// Reads a picture's size without decoding it: a small file can unpack to gigabytes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace glim {

// Nothing unless the bytes begin a PNG, JPEG or GIF.
std::optional<Size> pictureSize(std::string_view bytes);

}  // namespace glim
