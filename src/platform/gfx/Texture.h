// Pictures in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace glim {

// Rows from the top, 0xAARRGGBB, straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    // Empty for a file that is not a picture, or is too large a one.
    static Bitmap load(const std::filesystem::path& file);

    static constexpr std::uint32_t pack(Color color, std::uint32_t alpha) {
        return alpha << 24 | color.r << 16 | color.g << 8 | color.b;
    }

    // The pixel that a point, measured from the top left, lies in.
    const std::uint32_t& at(Vec2 point) const {
        return pixels[static_cast<int>(point.y) * width + static_cast<int>(point.x)];
    }
};

// A bitmap that is shared, and never changes.
class Texture {
public:
    // These two give nothing for an empty bitmap.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file) { return from(Bitmap::load(file)); }
    static std::shared_ptr<Texture> from(Bitmap bitmap);

    // The memory that all textures take.
    static std::size_t totalBytes() { return totalBytes_; }

    Texture(const Texture&) = delete;
    ~Texture() { totalBytes_ -= bytes(); }

    const Bitmap& bitmap() const { return bitmap_; }
    Size size() const { return {bitmap_.width, bitmap_.height}; }

    // A grey copy, made on first use.
    const std::shared_ptr<const Texture>& grey() const;

private:
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) { totalBytes_ += bytes(); }
    std::size_t bytes() const { return 4 * bitmap_.pixels.size(); }

    static inline std::size_t totalBytes_ = 0;

    Bitmap bitmap_;
    mutable std::shared_ptr<const Texture> grey_;
};

// A named part of a texture: a whole picture, or one frame of a sheet.
struct Image {
    std::shared_ptr<const Texture> texture;
    Rect region;  // in pixels, from the top left
    std::string name;

    static Image whole(std::shared_ptr<const Texture> texture, std::string name = {}) {
        const Size size = texture ? texture->size() : Size();
        return {std::move(texture), {{}, size}, std::move(name)};
    }

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size; }

    // `box` is measured from this image's bottom left, like everything else on screen.
    Image part(const Rect& box) const {
        return {texture, {region.origin + Vec2{box.left(), region.size.height - box.top()}, box.size}, {}};
    }
};

}  // namespace glim
