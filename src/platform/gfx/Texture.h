// Pixels that the renderer can draw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

struct SDL_Texture;

namespace glim {

// Rows from the top, 0xAARRGGBB, straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    // Empty for a file that is not a picture, or is too large a one.
    static Bitmap load(const std::filesystem::path& file);
};

class Texture {
public:
    // These two give nothing for an empty bitmap.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file);
    static std::shared_ptr<Texture> from(const Bitmap& bitmap);
    // One that can be drawn into.
    static std::shared_ptr<Texture> target(int width, int height);

    // The memory that all textures take.
    static std::size_t totalBytes() { return totalBytes_; }

    Texture(const Texture&) = delete;
    ~Texture();

    Size size() const { return {width_, height_}; }
    bool opaque() const { return opaque_; }
    // A picture of one opaque colour keeps no pixels: it is drawn as a fill.
    std::optional<Color> solid() const { return solid_; }
    const std::filesystem::path& file() const { return file_; }
    SDL_Texture* handle() const { return handle_; }

    // A grey copy, made on first use; itself when it has no file to make one from.
    const Texture& grey() const;

private:
    Texture(int width, int height) : width_(width), height_(height) {}
    void allocate(int access);
    std::size_t bytes() const { return std::size_t{4} * width_ * height_; }

    static inline std::size_t totalBytes_ = 0;

    int width_;
    int height_;
    bool opaque_ = false;
    std::optional<Color> solid_;
    SDL_Texture* handle_ = nullptr;
    std::filesystem::path file_;
    mutable std::shared_ptr<Texture> grey_;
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
