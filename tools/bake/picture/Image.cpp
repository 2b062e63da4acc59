/*
 * Wraps Cairo image surfaces and converts their pixels to and from files. Loading and saving
 * choose the format by extension, and whatever is not ".jpg" is treated as PNG. Saving a PNG
 * undoes the premultiplied alpha on a copy, so the image itself stays as Cairo needs it. Direct
 * access to the pixels relies on rows without padding, which holds for Cairo's four-byte formats.
 */
#include "tools/bake/picture/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Needs FILE declared first.
#include <jpeglib.h>

namespace bake {
namespace {

constexpr int jpegQuality = 92;

// Divides colour by alpha, with half the alpha added to round to nearest: 64 at alpha 128 becomes
// 128. Transparent pixels are skipped as they would divide by zero, and the cap catches a channel
// that exceeds its alpha.
std::vector<Pixel> withStraightAlpha(std::span<const Pixel> pixels) {
    std::vector<Pixel> result(pixels.begin(), pixels.end());
    for (Pixel& p : result) {
        if (p.a == 0 || p.a == 255) continue;
        for (uint8_t* channel : {&p.r, &p.g, &p.b})
            *channel = std::min(255, (*channel * 255 + p.a / 2) / p.a);
    }
    return result;
}

/// The game filters straight alpha, so black under the transparent pixels would darken every edge.
void bleedColour(std::vector<Pixel>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = pixels[y * width + x];
            if (pixel.a > 0) continue;
            // Takes the colour of the most opaque of the eight neighbours. Pixels filled here keep
            // alpha 0 and so are never chosen themselves, which means that working in place
            // spreads colour by one pixel only.
            Pixel strongest = pixel;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, height - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u) {
                    if (pixels[v * width + u].a > strongest.a) strongest = pixels[v * width + u];
                }
            }
            pixel = {strongest.b, strongest.g, strongest.r, 0};
        }
    }
}

void savePng(const Image& image, const Path& file) {
    std::vector<Pixel> pixels = withStraightAlpha(image.pixels());
    bleedColour(pixels, image.width(), image.height());
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // The zeros stand for no conversion to 8 bits and for rows packed without padding.
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void saveJpeg(const Image& image, const Path& file) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    // With a null pointer the library allocates the buffer itself and leaves it to the caller,
    // hence the free once the bytes are copied.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = sizeof(Pixel);
    // An extension of libjpeg-turbo that reads Pixel directly. The alpha byte is ignored, and as
    // colours are premultiplied, translucent parts come out as if laid on black.
    jpeg.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = &image.pixels()[y * image.width()].b;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const std::string encoded(bytes, bytes + size);
    std::free(bytes);
    writeFile(file, encoded);
}

Image loadJpeg(const Path& file) {
    const std::string bytes = readFile(file);
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // The decoder fills alpha with 255, so the pixels are valid as premultiplied ones without
    // conversion.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    const Image image(jpeg.output_width, jpeg.output_height);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = &image.pixels()[y * image.width()].b;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    return image;
}

}  // namespace

Pen penFor(cairo_surface_t* surface) {
    return {cairo_create(surface), cairo_destroy};
}

// Takes ownership before checking the status, so that the surface is released even when this
// throws. Cairo reports a failed load or allocation through that status, not through a null
// pointer.
Image::Image(cairo_surface_t* adopted) : surface_(adopted, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(adopted)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::load(const Path& file) {
    return file.extension() == ".jpg" ? loadJpeg(file)
                                      : Image(cairo_image_surface_create_from_png(file.c_str()));
}

void Image::save(const Path& file) const {
    (file.extension() == ".jpg" ? saveJpeg : savePng)(*this, file);
}

// The flush completes Cairo's pending drawing before the bytes are touched. The span does not keep
// the surface alive, so an Image must outlive it.
std::span<Pixel> Image::pixels() const {
    cairo_surface_flush(surface());
    // The caller may write to them.
    cairo_surface_mark_dirty(surface());
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width() * height())};
}

Area Image::inkArea() const {
    const int columns = width(), rows = height();
    const auto all = pixels();
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (all[y * columns + x].a == 0) continue;
            left = std::min(left, x);
            // Right and bottom lie one past the ink: a single pixel at 3,5 gives the area 3, 5, 1,
            // 1. Right stays 0 only if nothing is visible.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// The result has pixels of its own; parts of the area outside this image stay transparent.
Image Image::cropped(Area area) const {
    const Image result(area.width, area.height);
    result.paste(*this, -area.x, -area.y);
    return result;
}

// Blends over what is there rather than replacing it, and cuts off what falls outside.
void Image::paste(const Image& other, int x, int y) const {
    const Pen cr = pen();
    cairo_set_source_surface(cr.get(), other.surface(), x, y);
    cairo_paint(cr.get());
}

}  // namespace bake
