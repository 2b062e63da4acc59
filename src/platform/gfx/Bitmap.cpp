#include "platform/gfx/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <optional>

namespace glim {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over a PNG whose header has been read.
Bitmap finishPng(png_image& png) {
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    Bitmap bitmap = Bitmap::blank(png.width, png.height, !(png.format & PNG_FORMAT_FLAG_ALPHA));
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (bitmap.pixels.empty() || !png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr))
        return Bitmap();
    return bitmap;
}

// Nearly every picture is one, and most of a scene's building is spent here: so it is decoded straight into
// place, without SDL's copies. Nothing when the file is no PNG.
std::optional<Bitmap> readPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    return finishPng(png);
}

Bitmap readPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    return finishPng(png);
}

// Left to the first load, two threads could set the decoder up at once.
void prepareSdl() {
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_JPG);
}

Bitmap fromSurface(Surface read) {
    if (!read) return {};
    Bitmap bitmap = Bitmap::blank(read->w, read->h, !read->format->Amask && !SDL_HasColorKey(read.get()));
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                          32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(read.get(), SDL_BLENDMODE_NONE);
    if (bitmap.pixels.empty() || SDL_BlitSurface(read.get(), nullptr, view.get(), nullptr) != 0) return {};
    return bitmap;
}

Bitmap readWithSdl(const std::filesystem::path& file) {
    prepareSdl();
    return fromSurface(Surface(IMG_Load(file.c_str()), SDL_FreeSurface));
}

// SDL's own loader guesses the kind from the content, and would take a drawing behind a JPEG's first bytes.
Bitmap readWithSdl(std::string_view bytes, PictureFormat format) {
    prepareSdl();
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* const read = format == PictureFormat::jpeg ? IMG_LoadJPG_RW(source) : IMG_LoadGIF_RW(source);
    SDL_RWclose(source);
    return fromSurface(Surface(read, SDL_FreeSurface));
}

}  // namespace

Bitmap Bitmap::blank(int width, int height, bool opaque) {
    if (std::max(width, height) > largestSide) return {};
    return {width, height, std::vector<Pixel>(width * height), opaque};
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    std::optional<Bitmap> png = readPng(file);
    return png ? std::move(*png) : readWithSdl(file);
}

Bitmap Bitmap::decode(std::string_view bytes, const PictureShape& shape) {
    Bitmap bitmap = shape.format == PictureFormat::png ? readPng(bytes) : readWithSdl(bytes, shape.format);
    return Size(bitmap.width, bitmap.height) == shape.size ? std::move(bitmap) : Bitmap();
}

}  // namespace glim
