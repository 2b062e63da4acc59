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

Bitmap Bitmap::load(const std::filesystem::path& file) {
    Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read || std::max(read->w, read->h) > largestSide) return {};
    const bool opaque = !read->format->Amask && !read->format->palette && !SDL_HasColorKey(read.get());
    read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!read) return {};
    const auto* first = static_cast<const std::uint32_t*>(read->pixels);
    return {read->w, read->h, {first, first + read->w * read->h}, opaque};
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    auto texture = from(Bitmap::load(file));
    if (texture) texture->file_ = file;
    return texture;
}

std::shared_ptr<Texture> Texture::from(const Bitmap& bitmap) {
    const auto& pixels = bitmap.pixels;
    if (pixels.empty()) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height));
    texture->opaque_ = bitmap.opaque;
    if (pixels[0] >> 24 == 0xff && std::equal(pixels.begin() + 1, pixels.end(), pixels.begin())) {
        texture->solid_ = Color::hex(static_cast<int>(pixels[0] & 0xffffff));
        return texture;
    }
    texture->allocate(SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(texture->handle_, nullptr, pixels.data(), bitmap.width * 4);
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
    if (!grey_ && !file_.empty()) {
        Bitmap bitmap = Bitmap::load(file_);
        for (std::uint32_t& pixel : bitmap.pixels) pixel = toGrey(pixel);
        grey_ = from(bitmap);
    }
    return grey_ ? *grey_ : *this;
}

}  // namespace glim
