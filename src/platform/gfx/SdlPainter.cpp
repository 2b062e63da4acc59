/*
 * Turns drawing calls into SDL renderer calls, with pictures and shapes sent as textured or
 * coloured triangles. A picture is uploaded the first time it is drawn and its texture is reused
 * until the picture itself is gone, which is checked after each present. A mask draws its content
 * on a texture as large as the frame, then lays the polygon's part of it on the window. The clip
 * is remembered here because it has to be set again whenever the target changes.
 */
#include "platform/gfx/SdlPainter.h"

#include <SDL.h>

#include <utility>

namespace glim {
namespace {

SDL_Rect toSdl(const Rect& box) {
    return {static_cast<int>(box.origin.x), static_cast<int>(box.origin.y), static_cast<int>(box.size.width),
            static_cast<int>(box.size.height)};
}

SDL_FPoint toSdl(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Vertex toSdl(const Vertex& vertex, Vec2 texel = {}, Size texture = {1, 1}) {
    // SDL takes texture coordinates as shares of the size: texel 32 of a texture 128 wide becomes
    // 0.25.
    return {toSdl(vertex.at),
            {vertex.color.r, vertex.color.g, vertex.color.b, vertex.alpha},
            toSdl(Vec2{texel.x / texture.width, texel.y / texture.height})};
}

SDL_BlendMode blendMode(Ink ink, bool opaque) {
    if (ink.additive) return SDL_BLENDMODE_ADD;
    // Even an opaque picture has to be blended once the ink's alpha is below 255.
    return opaque && ink.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// What has been drawn on a clear texture is already multiplied by its alpha.
SDL_BlendMode premultiplied() {
    // A red of 200 at alpha 128 lands on the clear texture as about 100. Multiplied by alpha
    // again, it would show as 50.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void SdlPainter::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlPainter::begin(Size pixels) {
    // A texture of the old size would no longer match the frame; the next mask creates one that
    // does.
    if (std::exchange(pixels_, pixels) != pixels) aside_.reset();
    setClip({{}, pixels});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::present() {
    SDL_RenderPresent(renderer_);
    // The map holds its pictures weakly, so it keeps none alive. Ordering by owner still works for
    // expired keys, which lets them be found and erased here.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

void SdlPainter::setClip(const Rect& box) {
    clip_ = box;
    const SDL_Rect clip = toSdl(box);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::fill(const Rect& box, Ink ink) {
    const SDL_Rect target = toSdl(box);
    SDL_SetRenderDrawBlendMode(renderer_, blendMode(ink, true));
    SDL_SetRenderDrawColor(renderer_, ink.color.r, ink.color.g, ink.color.b, ink.alpha);
    SDL_RenderFillRect(renderer_, &target);
}

void SdlPainter::draw(const std::shared_ptr<const Texture>& texture, const Rect& region,
                      const Transform& place, Ink ink) {
    const auto corners = cornersOf(region.size, place);
    const auto texels = cornersOf(region.size, {.origin = region.origin});
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = toSdl({corners[i], ink.color, ink.alpha}, texels[i], texture->size());
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};

    SDL_Texture* const handle = uploaded(texture);
    // Null when SDL could not create the texture: the picture is then left out.
    if (!handle) return;
    SDL_SetTextureBlendMode(handle, blendMode(ink, texture->bitmap().opaque));
    SDL_RenderGeometry(renderer_, handle, quad, std::size(quad), triangles, std::size(triangles));
}

void SdlPainter::shade(std::span<const Vertex> triangles) {
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& vertex : triangles) vertices.push_back(toSdl(vertex));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlPainter::mask(std::span<const Vec2> polygon, const std::function<void()>& content) {
    if (!aside_) aside_ = create(SDL_TEXTUREACCESS_TARGET, pixels_);
    SDL_SetRenderTarget(renderer_, aside_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    setClip(clip_);  // each target has its own
    content();
    // The window counts its rows the other way up, but SDL only works a clip out afresh when it has changed.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    setClip(clip_);

    // A fan around the first corner, which suits convex polygons: five corners give three
    // triangles, and fewer than three give none. Each corner is its own texel, so the content
    // lands where it was drawn.
    std::vector<SDL_Vertex> fan;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2 corner : {polygon[0], polygon[i - 1], polygon[i]})
            fan.push_back(toSdl({corner}, corner, pixels_));
    }
    SDL_SetTextureBlendMode(aside_.get(), premultiplied());
    SDL_RenderGeometry(renderer_, aside_.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

SdlPainter::Uploaded SdlPainter::create(int access, Size size) const {
    return Uploaded(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access,
                                      static_cast<int>(size.width), static_cast<int>(size.height)));
}

SDL_Texture* SdlPainter::uploaded(const std::shared_ptr<const Texture>& texture) {
    if (const auto known = textures_.find(texture); known != textures_.end()) return known->second.get();
    Uploaded& copy = textures_[texture] = create(SDL_TEXTUREACCESS_STATIC, texture->size());
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(copy.get(), nullptr, texture->bitmap().pixels.data(), texture->bitmap().width * 4);
    return copy.get();
}

}  // namespace glim
