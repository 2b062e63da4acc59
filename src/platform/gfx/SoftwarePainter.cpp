#include "platform/gfx/SoftwarePainter.h"

#include <limits>
#include <utility>

namespace glim {
namespace {

// The stretch between the least and the greatest of some numbers.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;

    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    // The first pixel, and the one after the last, whose middles lie in it and between `from` and `to`.
    std::pair<int, int> pixels(double from, double to) const {
        const auto edge = [&](double value) {
            return static_cast<int>(std::clamp(value, from, to) + 0.4999);
        };
        return {edge(low), edge(high)};
    }
};

Extent crossSection(std::span<const Vec2> polygon, double y) {
    Extent extent;
    for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
        // Always from the top, so that the polygons on both sides of an edge round it alike.
        const auto [top, bottom] = std::ranges::minmax(from, to, {}, &Vec2::y);
        if (top.y < y && y <= bottom.y)
            extent.include(mix(top.x, bottom.x, (y - top.y) / (bottom.y - top.y)));
        from = to;
    }
    return extent;
}

// Each pixel of the picture lands on one of the frame, though it may be mirrored.
bool isPixelForPixel(const Transform& place) {
    const auto sizes = [](Vec2 axis) { return Vec2{std::abs(axis.x), std::abs(axis.y)}; };
    return sizes(place.xAxis) == Vec2{1, 0} && sizes(place.yAxis) == Vec2{0, 1} &&
           place.origin == Vec2{std::floor(place.origin.x), std::floor(place.origin.y)};
}

// How far `point` lies to the left of the line along `way`, times its length.
double across(Vec2 way, Vec2 point) {
    return way.x * point.y - way.y * point.x;
}

constexpr int shadesAcross = 255;

// The colours across a line, evenly from its first stop to its last.
std::array<Pixel, shadesAcross + 1> shadesOf(std::span<const ColorStop> stops) {
    std::array<Pixel, shadesAcross + 1> shades;
    for (std::size_t i = 0, next = 1; i < shades.size(); ++i) {
        const double at = mix(stops.front().across, stops.back().across, 1.0 * i / shadesAcross);
        while (next + 1 < stops.size() && stops[next].across < at) ++next;
        const ColorStop &from = stops[next - 1], &to = stops[next];
        const double share = to.across > from.across
                                 ? std::clamp((at - from.across) / (to.across - from.across), 0.0, 1.0)
                                 : 1;
        shades[i] = Bitmap::pack(
            mix(from.color, to.color, share),
            static_cast<std::uint32_t>(std::lround(mix(1.0 * from.alpha, 1.0 * to.alpha, share))));
    }
    return shades;
}

}  // namespace

template <class Visit>
void SoftwarePainter::eachRow(std::span<const Vec2> polygon, Visit visit) {
    Extent height;
    for (const Vec2 corner : polygon) height.include(corner.y);
    const auto [top, bottom] = height.pixels(clip_.origin.y, clip_.origin.y + clip_.size.height);
    for (int y = top; y < bottom; ++y) {
        const auto [left, right] = crossSection(polygon, y + 0.5001).pixels(clip_.left(), clip_.right());
        if (left < right)
            visit(Vec2{left + 0.5, y + 0.5},
                  std::span(&frame_.pixels[y * frame_.width + left], right - left));
    }
}

void SoftwarePainter::begin(Size pixels) {
    frame_.width = static_cast<int>(pixels.width);
    frame_.height = static_cast<int>(pixels.height);
    frame_.pixels.resize(frame_.width * frame_.height);
    std::ranges::fill(frame_.pixels, 0);
    row_.resize(frame_.width + pixelsAtOnce);
    clip_ = {{}, pixels};
    filteredRows_.nextFrame();
}

void SoftwarePainter::setClip(const Rect& box) {
    clip_ = box.intersection({{}, {frame_.width, frame_.height}});
    if (clip_.empty()) clip_ = {};
}

void SoftwarePainter::fill(const Rect& box, Ink ink) {
    const Pixel color = Bitmap::pack(std::exchange(ink.color, Color::white()), 255);
    eachRow(cornersOf(box.size, {.origin = box.origin}),
            [&](Vec2, std::span<Pixel> target) { fillRow(color, target, ink); });
}

void SoftwarePainter::draw(const std::shared_ptr<const Texture>& texture, const Rect& region,
                           const Transform& place, Ink ink) {
    const Bitmap& bitmap = texture->bitmap();
    const Transform back = place.inverse();
    const bool covers = bitmap.opaque && ink.changesNothing();
    const auto layOn = [&](const Pixel* source, std::span<Pixel> target) {
        if (covers) {
            std::copy_n(source, target.size(), target.data());
        } else {
            blendRow(source, target, ink);
        }
    };

    if (isPixelForPixel(place)) {
        eachRow(cornersOf(region.size, place), [&](Vec2 first, std::span<Pixel> target) {
            const Pixel* const texel = &bitmap.at(region.origin + back(first));
            if (back.xAxis.x >= 0) return layOn(texel, target);
            if (covers) return reverseRow(texel, target);
            reverseRow(texel, {row_.data(), target.size()});
            layOn(row_.data(), target);
        });
        return;
    }

    const std::vector<Pixel>* const kept = filteredRows_.find(texture, {texture.get(), region, place, clip_});
    std::size_t taken = 0;
    eachRow(cornersOf(region.size, place), [&](Vec2 first, std::span<Pixel> target) {
        const Pixel* source = row_.data();
        if (kept && taken + target.size() <= kept->size()) {
            source = kept->data() + taken;
        } else {
            const std::size_t groups = (target.size() + pixelsAtOnce - 1) / pixelsAtOnce;
            sampleRow(bitmap, region, back(first), back.xAxis, {row_.data(), groups * pixelsAtOnce});
            filteredRows_.keep({row_.data(), target.size()});
        }
        taken += target.size();
        layOn(source, target);
    });
}

void SoftwarePainter::shade(std::span<const Vertex> triangles) {
    for (std::size_t i = 2; i < triangles.size(); i += 3)
        shadeTriangle(triangles[i - 2], triangles[i - 1], triangles[i]);
}

void SoftwarePainter::shadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Transform place{b.at - a.at, c.at - a.at, a.at};
    if (std::abs(place.determinant()) < 1e-6) return;
    const Transform toShares = place.inverse();  // how much of b, and of c, a point has

    eachRow(std::array{a.at, b.at, c.at}, [&](Vec2 first, std::span<Pixel> target) {
        Vec2 share = toShares(first);
        const auto between = [&](int ofA, int ofB, int ofC) {
            return std::clamp(static_cast<int>(ofA + (ofB - ofA) * share.x + (ofC - ofA) * share.y), 0, 255);
        };
        for (std::size_t i = 0; i < target.size(); ++i, share = share + toShares.xAxis) {
            const Color color =
                Color::rgb(between(a.color.r, b.color.r, c.color.r), between(a.color.g, b.color.g, c.color.g),
                           between(a.color.b, b.color.b, c.color.b));
            row_[i] = Bitmap::pack(color, between(a.alpha, b.alpha, c.alpha));
        }
        blendRow(row_.data(), target, {});
    });
}

// Each piece of the line is one polygon, in which a pixel's colour is looked up by how far across the line it
// lies. Pieces meet at the bends on a shared edge.
void SoftwarePainter::stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                             std::span<const ColorStop> stops) {
    if (stops.size() < 2 || stops.back().across <= stops.front().across) return;
    const auto shades = shadesOf(stops);
    const double low = stops.front().across, high = stops.back().across;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], way = points[i] - from;
        const double width = across(way, sides[i - 1]);
        if (std::abs(width) < 1e-6) continue;
        const double scale = shadesAcross / ((high - low) * width),
                     offset = low * shadesAcross / (high - low);
        const std::array piece{from + sides[i - 1] * low, points[i] + sides[i] * low,
                               points[i] + sides[i] * high, from + sides[i - 1] * high};
        eachRow(piece, [&](Vec2 first, std::span<Pixel> target) {
            double shade = across(way, first - from) * scale - offset + 0.5;
            for (std::size_t x = 0; x < target.size(); ++x, shade -= way.y * scale)
                row_[x] = shades[std::clamp(static_cast<int>(shade), 0, shadesAcross)];
            blendRow(row_.data(), target, {});
        });
    }
}

// The polygon's pixels are taken aside, drawn on there, and put back.
void SoftwarePainter::mask(std::span<const Vec2> polygon, const std::function<void()>& content) {
    const auto changeOver = [&] {
        std::swap(aside_, frame_);
        eachRow(polygon, [&](Vec2 first, std::span<Pixel> target) {
            std::copy_n(&aside_.at(first), target.size(), target.data());
        });
    };
    if (aside_.width != frame_.width || aside_.height != frame_.height) aside_ = frame_;
    changeOver();
    content();
    changeOver();
}

}  // namespace glim
