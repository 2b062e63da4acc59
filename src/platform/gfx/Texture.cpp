#include "platform/gfx/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/gfx/Display.h"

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

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    return decode(file, false);
}

std::shared_ptr<Texture> Texture::decode(const std::filesystem::path& file, bool asGrey) {
    const Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read || std::max(read->w, read->h) > largestSide) return nullptr;
    const Surface argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb || argb->w == 0 || argb->h == 0) return nullptr;

    const std::span pixels(static_cast<std::uint32_t*>(argb->pixels),
                           static_cast<std::size_t>(argb->w) * argb->h);
    if (asGrey) std::ranges::transform(pixels, pixels.begin(), toGrey);
    auto texture = fromPixels(argb->w, argb->h, pixels);
    texture->file_ = file;
    texture->opaque_ = !SDL_ISPIXELFORMAT_ALPHA(read->format->format) && !read->format->palette &&
                       !SDL_HasColorKey(read.get());
    return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    const bool uniform = std::memcmp(pixels.data(), pixels.data() + 1, pixels.size_bytes() - 4) == 0;
    if (uniform && pixels[0] >> 24 == 0xff) {
        texture->solid_ = Color::hex(static_cast<int>(pixels[0] & 0xffffff));
        return texture;
    }
    texture->allocate(SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(texture->handle_, nullptr, pixels.data(), width * 4);
    return texture;
}

std::shared_ptr<Texture> Texture::target(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->allocate(SDL_TEXTUREACCESS_TARGET);
    return texture;
}

void Texture::allocate(int access) {
    handle_ =
        SDL_CreateTexture(Display::current().renderer(), SDL_PIXELFORMAT_ARGB8888, access, width_, height_);
    if (handle_) totalBytes_ += bytes();
}

Texture::~Texture() {
    if (!handle_) return;
    totalBytes_ -= bytes();
    if (Display::exists()) SDL_DestroyTexture(handle_);  // else it went with the renderer
}

const Texture& Texture::grey() const {
    if (!grey_ && !file_.empty()) grey_ = decode(file_, true);
    return grey_ ? *grey_ : *this;
}

}  // namespace glim
