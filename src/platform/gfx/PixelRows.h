// The inner loops of drawing without a graphics card: one row of pixels at a time.
#pragma once

#include "platform/gfx/Painter.h"

namespace glim {

// The loops work on groups of this many pixels.
constexpr int pixelsAtOnce = 4;

// A number with 16 bits after the point, rounded half away from nought as std::lround does, without the
// call that costs more than the rest of a short row's set-up.
inline std::int32_t toFixed(double value) {
    return static_cast<std::int32_t>(value * 0x10000 + (value < 0 ? -0.5 : 0.5));
}

// Fills `row` with what lies along a line through a region of the bitmap, filtered. `from` is measured from
// the region's corner, and nothing outside the region shows. The row's length is a multiple of pixelsAtOnce.
void sampleRow(const Bitmap& bitmap, const Rect& region, Vec2 from, Vec2 step, std::span<Pixel> row);

// Fills `row` with the pixels that end at `last`, the last first: a mirrored row of a picture.
void reverseRow(const Pixel* last, std::span<Pixel> row);

// Lays as many pixels of `source` on `target` as it has. The alpha that is left there means nothing.
void blendRow(const Pixel* source, std::span<Pixel> target, Ink ink);

// Lays `color` on each pixel of `target`, as blendRow would lay a row of it.
void fillRow(Pixel color, std::span<Pixel> target, Ink ink);

// Lays the colours of a line on `target`: its pixel x takes `shades[s]`, where s is `first - x * step` kept
// within 0 and 255 and cut to a whole number.
void shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target);
// The colours that shadeRow lays, into `row`.
void lookUpShades(const Pixel* shades, float first, float step, std::span<Pixel> row);

// The same loops without their shortcuts: what the faster ones must match, pixel for pixel.
namespace plain {
void sampleRow(const Bitmap& bitmap, const Rect& region, Vec2 from, Vec2 step, std::span<Pixel> row);
void blendRow(const Pixel* source, std::span<Pixel> target, Ink ink);
void shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target);
}  // namespace plain

}  // namespace glim
