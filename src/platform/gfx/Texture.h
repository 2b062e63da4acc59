// Pictures that can be drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Bitmap.h"

namespace glim {

// A bitmap that is shared, and never changes.
class Texture {
public:
    // These give nothing for an empty bitmap.
    static std::shared_ptr<Texture> from(Bitmap bitmap);
    static std::shared_ptr<Texture> load(const std::filesystem::path& file) {
        return from(Bitmap::load(file));
    }
    // A large picture has its size at once, and is decoded on another thread. Should it then prove to be
    // damaged, it is reported and shows nothing.
    static std::shared_ptr<Texture> beginLoading(const std::filesystem::path& file);

    // The memory that all textures take.
    static std::size_t totalBytes() { return totalBytes_; }

    Texture(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }

    // The rest wait until the picture is decoded.
    const Bitmap& bitmap() const;
    // The colour of a picture that has only one, and is opaque: such a one can be drawn as a fill.
    std::optional<Color> solid() const;
    // The pixel of a picture that has only one, opaque or not: wherever it is drawn, scaled or turned, it
    // lays that pixel.
    std::optional<Pixel> uniform() const;
    // A grey copy, made on first use.
    const std::shared_ptr<const Texture>& grey() const;

private:
    struct Decoding;

    explicit Texture(Size size) : size_(size) { totalBytes_ += bytes(); }
    std::size_t bytes() const { return static_cast<std::size_t>(4 * size_.width * size_.height); }
    void adopt(Bitmap bitmap) const;

    static inline std::size_t totalBytes_ = 0;

    Size size_;
    mutable std::shared_ptr<Decoding> decoding_;
    mutable Bitmap bitmap_;
    mutable std::optional<Pixel> uniform_;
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
