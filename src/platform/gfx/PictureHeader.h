// Reads a picture's kind and size without decoding it: a small file can unpack to gigabytes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace glim {

enum class PictureFormat { png, jpeg, gif };

struct PictureShape {
    PictureFormat format;
    Size size;  // what decoding it as that kind gives: for a GIF, its first frame rather than its screen
};

// Nothing unless the bytes begin a PNG, JPEG or GIF.
std::optional<PictureShape> pictureShape(std::string_view bytes);

inline std::optional<Size> pictureSize(std::string_view bytes) {
    const std::optional<PictureShape> shape = pictureShape(bytes);
    return shape ? std::optional(shape->size) : std::nullopt;
}

}  // namespace glim
