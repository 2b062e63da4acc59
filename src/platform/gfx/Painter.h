// What a Canvas needs of the device that draws. Everything here is in pixels, from the top left.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "platform/gfx/Texture.h"
#include "platform/gfx/Transform.h"

namespace glim {

// What the pixels are multiplied by, and whether they lighten the frame instead of covering it.
struct Ink {
    Color color;
    std::uint8_t alpha = 255;
    bool additive = false;

    bool changesNothing() const { return color == Color::white() && alpha == 255 && !additive; }
};

struct Vertex {
    Vec2 at;
    Color color;
    std::uint8_t alpha = 255;
};

// The colour at a distance across a line from its middle, measured in its widths: negative on one side.
struct ColorStop {
    double across;
    Color color;
    std::uint8_t alpha = 255;
};

// The triangles that make up a line that `Painter::stroke` draws: two for each stretch between stops, along
// each piece of the line.
std::vector<Vertex> stripOf(std::span<const Vec2> points, std::span<const Vec2> sides,
                            std::span<const ColorStop> stops);

class Painter {
public:
    virtual ~Painter() = default;

    // A black frame of that size, with no clip.
    virtual void begin(Size pixels) = 0;
    virtual void present() = 0;

    // The boxes that the next three take are in whole pixels.
    virtual void setClip(const Rect& box) = 0;
    virtual void fill(const Rect& box, Ink ink) = 0;
    // `place` maps the region, measured from its own corner, to the frame.
    virtual void draw(const std::shared_ptr<const Texture>& texture, const Rect& region,
                      const Transform& place, Ink ink) = 0;

    // Every three vertices are a triangle, whose colours run into each other.
    virtual void shade(std::span<const Vertex> triangles) = 0;
    // A line through `points` whose colour runs across it through `stops`, which are in order. For each
    // point, `sides` gives the way across the line there, one width long; at a bend it is longer, to keep the
    // width.
    virtual void stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                        std::span<const ColorStop> stops) {
        shade(stripOf(points, sides, stops));
    }
    // Cuts what `content` draws at a convex polygon. Masks do not nest.
    virtual void mask(std::span<const Vec2> polygon, const std::function<void()>& content) = 0;
};

// The corners of a region where `place` puts them, going round from its top left.
inline std::array<Vec2, 4> cornersOf(Size region, const Transform& place) {
    return {place(Vec2{0, 0}), place(Vec2{region.width, 0}), place(Vec2{region.width, region.height}),
            place(Vec2{0, region.height})};
}

}  // namespace glim
