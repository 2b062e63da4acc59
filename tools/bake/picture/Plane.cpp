/*
 * Turns a channel of an image into floats, blurs it or measures distances from it, and packs the
 * result into a cairo mask. The filters leave their own plane untouched and return a new one, so
 * they can be chained. Blurring works on columns alone and reaches the rows by transposing. Values
 * lie row by row and are clamped to the range from 0 to 1 in the mask.
 */
#include "tools/bake/picture/Plane.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Averages down the columns, a row at a time; the outermost rows of the box count in part.
void boxBlurColumns(Plane& plane, double radius) {
    // A radius of 1.5 weighs five rows by 0.5, 1, 1, 1, 0.5 and scales by 1/4. Rows beyond the
    // edge count as zero, so the plane fades towards its border.
    const int width = plane.width, height = plane.height, whole = static_cast<int>(radius);
    const float part = radius - whole, scale = 1 / (2 * radius + 1);
    // The sums subtract rows that have already been overwritten, hence the copy.
    const std::vector<float> source = plane.values, nothing(width);
    const auto row = [&](int y) { return y < 0 || y >= height ? nothing.data() : &source[y * width]; };
    std::vector<float> sums(width);
    // Starting above the plane fills the running sums before row 0 is written.
    for (int y = -whole; y < height; ++y) {
        const float *entering = row(y + whole), *leaving = row(y - whole - 1), *next = row(y + whole + 1);
        for (int x = 0; x < width; ++x) sums[x] += entering[x] - leaving[x];
        if (y < 0) continue;
        float* out = &plane.values[y * width];
        for (int x = 0; x < width; ++x) out[x] = (sums[x] + part * (leaving[x] + next[x])) * scale;
    }
}

Plane transposed(const Plane& plane) {
    Plane result{plane.height, plane.width, plane.values};
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x)
            result.values[x * plane.height + y] = plane.values[y * plane.width + x];
    }
    return result;
}

}  // namespace

Plane Plane::of(const Image& image, uint8_t Pixel::*channel) {
    const auto pixels = image.pixels();
    Plane plane{image.width(), image.height(), std::vector<float>(pixels.size())};
    for (size_t i = 0; i < pixels.size(); ++i) plane.values[i] = pixels[i].*channel * (1 / 255.f);
    return plane;
}

// Three box passes of a third of the radius come close to a bell curve. The second transposition
// restores the orientation.
Plane Plane::blurred(double radius) const {
    Plane result = *this;
    for (int direction = 0; direction < 2; ++direction) {
        for (int pass = 0; pass < 3; ++pass) boxBlurColumns(result, radius / 3);
        result = transposed(result);
    }
    return result;
}

Plane Plane::distances() const {
    constexpr float faint = 0.04f, far = 1e4f;
    struct Offset {
        int x = 0, y = 0;
    };
    // Each pixel takes over the nearest covered pixel of a neighbour, in one sweep down and one up.
    Plane result = map([](float coverage) { return coverage > faint ? 0.5f - coverage : far; });
    std::vector<Offset> nearest(values.size());
    const auto consider = [&](int index, int dx, int dy) {
        const int neighbour = index + dy * width + dx;
        if (result.values[neighbour] >= result.values[index]) return;
        const Offset to{nearest[neighbour].x + dx, nearest[neighbour].y + dy};
        // Three pixels beside one of coverage 0.25, this gives 3 + 0.5 - 0.25 = 3.25.
        const float distance = std::sqrt(static_cast<float>(to.x * to.x + to.y * to.y)) + 0.5f -
                               values[index + to.y * width + to.x];
        if (distance >= result.values[index]) return;
        result.values[index] = distance;
        nearest[index] = to;
    };
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
            // The outermost columns are left out, since a sideways step from them would land in
            // another row.
            for (int i = y * width + 1; i < (y + 1) * width - 1; ++i) {
                if (values[i] > faint) continue;
                for (const int dx : {0, -1, 1}) consider(i, dx, -step);
                consider(i, -1, 0);
            }
            // Covered pixels need no check here: they hold less than 0.46, and another pixel
            // offers at least 0.5.
            for (int i = (y + 1) * width - 2; i > y * width; --i) consider(i, 1, 0);
        }
    }
    return result;
}

Surface Plane::mask() const {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so the stride can exceed the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bytes[y * stride + x] = std::clamp(values[y * width + x], 0.f, 1.f) * 255 + 0.5f;
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace bake
