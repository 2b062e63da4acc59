/*
 * Cuts a line into a grid of points by stops and splits each cell into two triangles.
 */
#include "platform/gfx/Painter.h"

namespace glim {

std::vector<Vertex> stripOf(std::span<const Vec2> points, std::span<const Vec2> sides,
                            std::span<const ColorStop> stops) {
    const auto vertex = [&](std::size_t point, std::size_t stop) {
        return Vertex{points[point] + sides[point] * stops[stop].across, stops[stop].color,
                      stops[stop].alpha};
    };
    std::vector<Vertex> triangles;
    // Fewer than two points or stops give nothing; three points and four stops give 2 × 3 cells,
    // 36 vertices.
    for (std::size_t point = 1; point < points.size(); ++point) {
        for (std::size_t stop = 1; stop < stops.size(); ++stop) {
            // Both triangles share this diagonal.
            const Vertex from = vertex(point - 1, stop - 1), to = vertex(point, stop);
            triangles.insert(triangles.end(),
                             {from, vertex(point, stop - 1), to, from, to, vertex(point - 1, stop)});
        }
    }
    return triangles;
}

}  // namespace glim
