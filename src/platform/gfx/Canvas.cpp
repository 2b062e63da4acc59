#include "platform/gfx/Canvas.h"

#include <SDL.h>

#include <vector>

namespace glim {
namespace {

SDL_Rect snapped(const Rect& box) {
    const auto round = [](double value) { return static_cast<int>(std::floor(value + 0.5001)); };
    const int left = round(box.left());
    const int top = round(box.bottom());
    return {left, top, round(box.right()) - left, round(box.top()) - top};
}

SDL_FRect exact(const Rect& box) {
    return {static_cast<float>(box.left()), static_cast<float>(box.bottom()),
            static_cast<float>(box.size.width), static_cast<float>(box.size.height)};
}

SDL_FPoint exact(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Color colorOf(Color color, double alpha) {
    return {color.r, color.g, color.b, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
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
    SDL_RenderSetClipRect(display_.renderer(), nullptr);
    SDL_SetRenderDrawColor(display_.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(display_.renderer());

    const Paint paint{display_.view()};
    setClip(paint.transform(Rect{{}, display_.design()}));
    return paint;
}

void Canvas::draw(const Image& image, const Rect& box, const Paint& paint) {
    if (!image) return;
    const Transform& map = paint.transform;
    const Rect bounds = map(box);
    if (bounds.size.width < 0.5 || bounds.size.height < 0.5 || bounds.intersection(clip_).empty()) return;

    const Texture& texture = paint.grey ? image.texture->grey() : *image.texture;
    if (texture.solid()) return fill(box, *texture.solid(), paint);

    const SDL_Color color =
        colorOf(paint.grey && &texture != image.texture.get() ? Color::white() : paint.tint, paint.alpha);
    const bool upright = map.xAxis.y == 0 && map.yAxis.x == 0;
    const bool covers = upright && texture.opaque() && color.a == 255;
    SDL_SetTextureColorMod(texture.handle(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.handle(), color.a);
    SDL_SetTextureBlendMode(texture.handle(), paint.additive ? SDL_BLENDMODE_ADD
                                              : covers       ? SDL_BLENDMODE_NONE
                                                             : SDL_BLENDMODE_BLEND);
    const SDL_Rect source = snapped(image.region);
    ++drawCalls_;

    if (!upright) {
        const Size size{box.size.width * map.xAxis.length(), box.size.height * map.yAxis.length()};
        const SDL_FRect target = exact({map(box.center()) - size.center(), size});
        const double degrees = std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi;
        SDL_RenderCopyExF(display_.renderer(), texture.handle(), &source, &target, degrees, nullptr,
                          map.determinant() > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // Whole pixels keep an unscaled picture sharp, and the software renderer's pieces free of seams.
    const bool unscaled =
        std::abs(bounds.size.width - source.w) < 0.01 && std::abs(bounds.size.height - source.h) < 0.01;
    const SDL_Rect whole = snapped(bounds);
    const SDL_FRect target =
        exact(unscaled || display_.isSoftware() ? Rect{{whole.x, whole.y}, {whole.w, whole.h}} : bounds);
    const int flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y > 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(display_.renderer(), texture.handle(), &source, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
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
    const auto toX = cuts(box.size.width, 0), toY = cuts(box.size.height, 0);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect piece = cell(toX, toY, i, j);
            draw(image.part(cell(fromX, fromY, i, j)), {box.origin + piece.origin, piece.size}, paint);
        }
    }
}

void Canvas::fill(const Rect& box, Color color, const Paint& paint) {
    const SDL_Color rgba = colorOf(color * paint.tint, paint.alpha);
    const SDL_Rect target = snapped(paint.transform(box).intersection(clip_));
    if (SDL_RectEmpty(&target)) return;
    SDL_SetRenderDrawBlendMode(display_.renderer(), paint.additive  ? SDL_BLENDMODE_ADD
                                                    : rgba.a == 255 ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(display_.renderer(), rgba.r, rgba.g, rgba.b, rgba.a);
    SDL_RenderFillRect(display_.renderer(), &target);
    ++drawCalls_;
}

void Canvas::stroke(std::span<const Vec2> points, double width, Color color, const Paint& paint) {
    if (points.size() < 2) return;
    // Across the line: a soft dark rim, the colour, and a bright core.
    const Color tinted = color * paint.tint;
    const SDL_Color rim = colorOf(mix(tinted, Color::black(), 0.8), 0);
    const SDL_Color body = colorOf(tinted, paint.alpha);
    const SDL_Color core = colorOf(mix(tinted, Color::white(), 0.6), paint.alpha);
    const std::pair<double, SDL_Color> bands[] = {
        {-0.8, rim}, {-0.4, body}, {0, core}, {0.4, body}, {0.8, rim}};
    constexpr int across = std::size(bands);
    // The software renderer scans a triangle's whole bounding box, so long slanted ones are cut short.
    constexpr double longestPiece = 16;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const int pieces = 1 + static_cast<int>((points[i + 1] - points[i]).length() / longestPiece);
        const Vec2 sides[] = {miter(points, i) * width, miter(points, i + 1) * width};
        for (int piece = i == 0 ? 0 : 1; piece <= pieces; ++piece) {
            const double share = static_cast<double>(piece) / pieces;
            const int row = static_cast<int>(vertices.size());
            for (const auto& [offset, rgba] : bands) {
                const Vec2 point =
                    mix(points[i], points[i + 1], share) + mix(sides[0], sides[1], share) * offset;
                vertices.push_back({exact(paint.transform(point)), rgba, {}});
            }
            for (int at = row; row > 0 && at + 1 < row + across; ++at) {
                indices.insert(indices.end(),
                               {at - across, at, at + 1, at - across, at + 1, at + 1 - across});
            }
        }
    }
    SDL_SetRenderDrawBlendMode(display_.renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(display_.renderer(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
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

void Canvas::mask(std::span<const Vec2> polygon, const Paint& paint,
                  const std::function<void(const Paint&)>& content) {
    if (polygon.size() < 3) return;
    Vec2 low = paint.transform(polygon[0]), high = low;
    for (const Vec2 corner : polygon) {
        const Vec2 pixel = paint.transform(corner);
        low = {std::floor(std::min(low.x, pixel.x)), std::floor(std::min(low.y, pixel.y))};
        high = {std::ceil(std::max(high.x, pixel.x)), std::ceil(std::max(high.y, pixel.y))};
    }
    const Size needed{high.x - low.x + 1, high.y - low.y + 1};
    if (!scratch_ || scratch_->size().width < needed.width || scratch_->size().height < needed.height) {
        const int side = static_cast<int>(std::max(needed.width, needed.height));
        scratch_ = Texture::target(side, side);
    }

    const Rect outer = clip_;
    Paint aside = paint;
    aside.transform.origin = paint.transform.origin - low;
    SDL_SetRenderTarget(display_.renderer(), scratch_->handle());
    SDL_SetRenderDrawColor(display_.renderer(), 255, 255, 255, 0);
    SDL_RenderClear(display_.renderer());
    setClip({{}, needed});
    content(aside);
    SDL_SetRenderTarget(display_.renderer(), nullptr);
    setClip(outer);

    std::vector<SDL_Vertex> fan;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2 corner : {polygon[0], polygon[i - 1], polygon[i]}) {
            const Vec2 pixel = paint.transform(corner);
            fan.push_back(
                {exact(pixel), {255, 255, 255, 255}, exact((pixel - low) * (1 / scratch_->size().width))});
        }
    }
    SDL_SetTextureBlendMode(scratch_->handle(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(display_.renderer(), scratch_->handle(), fan.data(), static_cast<int>(fan.size()),
                       nullptr, 0);
    ++drawCalls_;
}

void Canvas::setClip(const Rect& pixels) {
    clip_ = pixels;
    const SDL_Rect box = snapped(pixels);
    SDL_RenderSetClipRect(display_.renderer(), &box);
}

}  // namespace glim
