#include "platform/gfx/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace glim {
namespace {

constexpr int largestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The weights add up to 1.2, so what is out of play looks pale rather than dark.
std::uint32_t toGrey(std::uint32_t pixel) {
    const std::uint32_t sum = (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
    return (pixel & 0xff000000) | std::min(255u, sum * 2 / 5) * 0x010101;
}

}  // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read || std::max(read->w, read->h) > largestSide) return {};
    const bool opaque = !read->format->Amask && !read->format->palette && !SDL_HasColorKey(read.get());
    read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!read) return {};
    const auto* first = static_cast<const std::uint32_t*>(read->pixels);
    return {read->w, read->h, {first, first + read->w * read->h}, opaque};
}

std::shared_ptr<Texture> Texture::from(Bitmap bitmap) {
    return std::shared_ptr<Texture>(bitmap.pixels.empty() ? nullptr : new Texture(std::move(bitmap)));
}

const std::shared_ptr<const Texture>& Texture::grey() const {
    if (!grey_) {
        Bitmap copy = bitmap_;
        for (std::uint32_t& pixel : copy.pixels) pixel = toGrey(pixel);
        grey_ = from(std::move(copy));
    }
    return grey_;
}

}  // namespace glim
