/*
 * Blurs a picture vertically by sliding a window down each column, adding the pixel that enters
 * and taking off the one that leaves. The cost per pixel therefore does not grow with the reach.
 * The region is first cut to the page, and the result becomes a texture of its own.
 */
#include "platform/gfx/Smear.h"

#include <array>

namespace glim {
namespace {

// A running sum of pixels whose colours are weighted by their alpha.
struct Sum {
    std::array<int, 3> color{};
    int alpha = 0;

    void add(std::uint32_t pixel, int sign) {
        const int weight = sign * static_cast<int>(pixel >> 24);
        alpha += weight;
        for (int i = 0; i < 3; ++i) color[i] += weight * static_cast<int>(pixel >> 8 * i & 0xff);
    }

    std::uint32_t mean(int count) const {
        if (alpha == 0) return 0;
        // Alpha is averaged over the whole window, colour only by weight: one red pixel of alpha
        // 255 among five gives alpha 51 and stays fully red.
        return static_cast<std::uint32_t>(alpha / count) << 24 | color[2] / alpha << 16 |
               color[1] / alpha << 8 | color[0] / alpha;
    }
};

Bitmap smeared(const Bitmap& page, const Rect& region, int reach) {
    const Rect inside = region.intersection({{}, {page.width, page.height}});
    const int left = static_cast<int>(inside.origin.x), top = static_cast<int>(inside.origin.y);
    const int width = static_cast<int>(inside.size.width), height = static_cast<int>(inside.size.height);
    const int span = 2 * reach + 1;

    Bitmap result{width, height + 2 * reach};
    result.pixels.resize(result.width * result.height);
    for (int x = 0; x < width; ++x) {
        const auto source = [&](int y) { return page.pixels[(top + y) * page.width + left + x]; };
        Sum sum;
        for (int y = 0; y < result.height; ++y) {
            if (y < height) sum.add(source(y), 1);
            // With a reach of 2 the window is 5 rows: source row 0 counts in result rows 0 to 4
            // and leaves at row 5.
            if (y >= span) sum.add(source(y - span), -1);
            result.pixels[y * width + x] = sum.mean(span);
        }
    }
    return result;
}

}  // namespace

Image smear(const Image& picture, int reach) {
    if (!picture) return {};
    return Image::whole(Texture::from(smeared(picture.texture->bitmap(), picture.region, reach)),
                        picture.name);
}

}  // namespace glim
