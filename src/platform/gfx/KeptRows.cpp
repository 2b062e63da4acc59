/*
 * Builds and hashes the keys by which KeptRows recognises a repeated drawing. Pictures are told
 * apart by texture and numbers, lines by their values alone, copied so that the key outlives the
 * caller's spans.
 */
#include "platform/gfx/KeptRows.h"

#include <bit>

namespace glim {
namespace {

// Multiplying before each mix makes order count, so swapped numbers normally hash differently.
// Equality still decides.
std::size_t hashOf(std::size_t hash, std::span<const double> numbers) {
    for (const double number : numbers) hash = hash * 1'000'003 ^ std::bit_cast<std::uint64_t>(number);
    return hash;
}

}  // namespace

Placement::Placement(std::shared_ptr<const Texture> texture, const Rect& region, const Transform& place,
                     const Rect& clip)
    : texture(std::move(texture)), numbers{region.origin.x,    region.origin.y, region.size.width,
                                           region.size.height, place.xAxis.x,   place.xAxis.y,
                                           place.yAxis.x,      place.yAxis.y,   place.origin.x,
                                           place.origin.y,     clip.origin.x,   clip.origin.y,
                                           clip.size.width,    clip.size.height} {}

std::size_t Placement::Hash::operator()(const Placement& placement) const {
    return hashOf(std::hash<const void*>()(placement.texture.get()), placement.numbers);
}

LinePlacement::LinePlacement(std::span<const Vec2> points, std::span<const Vec2> sides,
                             std::span<const ColorStop> stops, const Rect& clip) {
    // Two points, two sides and three stops give 4 + 4 + 3 numbers, and the clip adds 4: 15 in
    // all, with three colours beside them.
    for (const auto& stretch : {points, sides}) {
        for (const Vec2 point : stretch) numbers.insert(numbers.end(), {point.x, point.y});
    }
    for (const ColorStop& stop : stops) {
        numbers.push_back(stop.across);
        colors.push_back(Bitmap::pack(stop.color, stop.alpha));
    }
    numbers.insert(numbers.end(), {clip.origin.x, clip.origin.y, clip.size.width, clip.size.height});
}

std::size_t LinePlacement::Hash::operator()(const LinePlacement& line) const {
    // Starts from the count because lines differ in length.
    std::size_t hash = hashOf(line.numbers.size(), line.numbers);
    for (const Pixel color : line.colors) hash = hash * 31 + color;
    return hash;
}

}  // namespace glim
