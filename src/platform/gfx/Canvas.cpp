#include "platform/gfx/Canvas.h"

#include <array>
#include <vector>

namespace glim {
namespace {

Vec2 snapped(Vec2 point) {
    return {std::floor(point.x + 0.5001), std::floor(point.y + 0.5001)};
}

Rect snapped(const Rect& box) {
    const Vec2 low = snapped(box.origin), high = snapped(Vec2{box.right(), box.top()});
    return {low, {high.x - low.x, high.y - low.y}};
}

bool isUpright(const Transform& place) {
    return place.xAxis.y == 0 && place.yAxis.x == 0;
}

// Whole pixels keep a picture sharp when it is neither turned nor scaled.
Transform sharpened(const Transform& place, Size region) {
    const auto isWhole = [](double scale, double length) {
        return std::abs(std::abs(scale) - 1) * length < 0.01;
    };
    if (!isUpright(place) || !isWhole(place.xAxis.x, region.width) ||
        !isWhole(place.yAxis.y, region.height)) {
        return place;
    }
    return {snapped(place.xAxis), snapped(place.yAxis), snapped(place.origin)};
}

// Cuts along one axis of a box that starts at `start`, moved to the nearest pixels of an upright transform.
std::array<double, 4> onWholePixels(std::array<double, 4> cuts, double start, double origin, double scale) {
    if (std::abs(scale) < 1e-9) return cuts;
    for (double& cut : cuts)
        cut = (std::floor(origin + scale * (start + cut) + 0.5001) - origin) / scale - start;
    return cuts;
}

std::uint8_t alphaOf(const Paint& paint) {
    return static_cast<std::uint8_t>(std::clamp(paint.alpha, 0.0, 1.0) * 255 + 0.5);
}

// The sideways direction at a point of a line, lengthened at a bend so that the line keeps its width.
Vec2 miter(std::span<const Vec2> points, std::size_t i) {
    const auto normal = [&](std::size_t from) {
        const Vec2 along = points[from + 1] - points[from];
        return Vec2{-along.y, along.x} * (1 / std::max(along.length(), 1e-6));
    };
    const Vec2 sum = normal(i > 0 ? i - 1 : 0) + normal(std::min(i, points.size() - 2));
    return sum * (2 / std::max(sum.length() * sum.length(), 0.5));
}

}  // namespace

Paint Canvas::begin() {
    drawCalls_ = 0;
    painter_.begin(display_.pixels());
    const Paint paint{display_.view()};
    setClip(paint.transform(Rect{{}, display_.design()}));
    return paint;
}

void Canvas::draw(const Image& image, const Rect& box, const Paint& paint) {
    if (!image) return;
    const Rect bounds = paint.transform(box);
    // A damaged sheet may name a frame that is not all on its page.
    const Rect region = snapped(image.region).intersection({{}, image.texture->size()});
    if (region.empty() || bounds.intersection(clip_).empty()) return;

    const Transform intoBox{{box.size.width / region.size.width, 0},
                            {0, -box.size.height / region.size.height},
                            {box.left(), box.top()}};
    const Transform place = sharpened(paint.transform * intoBox, region.size);
    if (!std::isnormal(place.determinant()) || std::min(bounds.size.width, bounds.size.height) < 0.5) return;

    const std::shared_ptr<const Texture>& texture = paint.grey ? image.texture->grey() : image.texture;
    if (texture->solid() && !paint.grey && isUpright(place)) return fill(box, *texture->solid(), paint);
    painter_.draw(texture, region, place,
                  {paint.grey ? Color::white() : paint.tint, alphaOf(paint), paint.additive});
    ++drawCalls_;
}

void Canvas::drawFrame(const Image& image, const Rect& box, double inset, const Paint& paint) {
    const auto cuts = [inset](double length, double spare) {
        const double border = std::min(inset, std::floor((length - spare) / 2));
        return std::array{0.0, border, length - border, length};
    };
    const auto cell = [](const auto& xs, const auto& ys, int i, int j) {
        return Rect{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
    };
    const auto fromX = cuts(image.size().width, 1), fromY = cuts(image.size().height, 1);
    auto toX = cuts(box.size.width, 0), toY = cuts(box.size.height, 0);
    // The pieces meet on whole pixels, where a corner copied as it is lies, or a stretched edge would
    // step beside it and leave a seam of what is underneath.
    if (const Transform& place = paint.transform; isUpright(place)) {
        toX = onWholePixels(toX, box.left(), place.origin.x, place.xAxis.x);
        toY = onWholePixels(toY, box.bottom(), place.origin.y, place.yAxis.y);
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect piece = cell(toX, toY, i, j);
            draw(image.part(cell(fromX, fromY, i, j)), {box.origin + piece.origin, piece.size}, paint);
        }
    }
}

void Canvas::fill(const Rect& box, Color color, const Paint& paint) {
    const Rect target = snapped(paint.transform(box).intersection(clip_));
    if (target.empty()) return;
    painter_.fill(target, {color * paint.tint, alphaOf(paint), paint.additive});
    ++drawCalls_;
}

void Canvas::stroke(std::span<const Vec2> points, double width, Color color, const Paint& paint) {
    if (points.size() < 2) return;
    // Across the line: a dark edge that shows it on light ground, softened outwards, then the colour and a
    // bright core that show it on dark ground.
    const Color body = color * paint.tint;
    const Color dark = mix(body, Color::black(), 0.72);
    const std::uint8_t alpha = alphaOf(paint);
    const ColorStop stops[] = {{-1, dark, 0},        {-0.72, dark, alpha},
                               {-0.46, body, alpha}, {0, mix(body, Color::white(), 0.55), alpha},
                               {0.46, body, alpha},  {0.72, dark, alpha},
                               {1, dark, 0}};

    std::vector<Vec2> centres, sides;
    for (std::size_t point = 0; point < points.size(); ++point) {
        centres.push_back(paint.transform(points[point]));
        sides.push_back(paint.transform(points[point] + miter(points, point) * width) - centres.back());
    }
    painter_.stroke(centres, sides, stops);
    ++drawCalls_;
}

void Canvas::clip(const Rect& box, const Paint& paint, const std::function<void()>& content) {
    const Rect outer = clip_;
    const Rect inner = paint.transform(box).intersection(outer);
    if (inner.size.width < 1 || inner.size.height < 1) return;
    setClip(inner);
    content();
    setClip(outer);
}

void Canvas::mask(std::span<const Vec2> polygon, const Paint& paint, const std::function<void()>& content) {
    if (polygon.size() < 3) return;
    std::vector<Vec2> corners;
    Vec2 low = polygon[0], high = low;
    for (const Vec2 corner : polygon) {
        corners.push_back(paint.transform(corner));
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    clip({low, {high.x - low.x, high.y - low.y}}, paint, [&] { painter_.mask(corners, content); });
    ++drawCalls_;
}

void Canvas::setClip(const Rect& pixels) {
    clip_ = pixels;
    painter_.setClip(snapped(pixels));
}

}  // namespace glim
