// Pixels in memory, and reading them from a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gfx/PictureHeader.h"

namespace glim {

using Pixel = std::uint32_t;  // 0xAARRGGBB, straight alpha

// Rows from the top.
struct Bitmap {
    static constexpr int largestSide = 8192;

    // Some of the rows: the first, and the one after the last.
    struct Rows {
        int top = 0, bottom = 0;

        bool operator==(const Rows&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool opaque = false;

    // With nothing on it yet; empty if it would be too large.
    static Bitmap blank(int width, int height, bool opaque = false);
    // Empty for a file that is not a picture, or is too large a one.
    static Bitmap load(const std::filesystem::path& file);
    // Decodes the bytes with that kind's own decoder and no other. Empty unless it gives a picture of
    // exactly the size that was read from its header.
    static Bitmap decode(std::string_view bytes, const PictureShape& shape);

    static constexpr Pixel pack(Color color, std::uint32_t alpha) {
        return alpha << 24 | color.r << 16 | color.g << 8 | color.b;
    }

    // The pixel that a point, measured from the top left, lies in.
    const Pixel& at(Vec2 point) const {
        return pixels[static_cast<int>(point.y) * width + static_cast<int>(point.x)];
    }
};

}  // namespace glim
