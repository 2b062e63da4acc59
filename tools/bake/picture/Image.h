// A bitmap with premultiplied alpha, the Cairo pen that draws on it, and its files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "tools/bake/base/Files.h"

namespace bake {

using Surface = std::shared_ptr<cairo_surface_t>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Pen penFor(cairo_surface_t* surface);

/// In the order of Cairo's bytes on a little-endian machine.
struct Pixel {
    uint8_t b, g, r, a;
};

/// Counted from the top left, as Cairo and the image files do.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Copies share their pixels.
class Image {
public:
    Image(int width, int height);
    /// PNG or JPEG, by the file's extension.
    static Image load(const Path& file);
    void save(const Path& file) const;

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() const { return penFor(surface()); }
    std::span<Pixel> pixels() const;

    /// The smallest area that holds every visible pixel.
    Area inkArea() const;
    Image cropped(Area area) const;
    void paste(const Image& other, int x, int y) const;

private:
    explicit Image(cairo_surface_t* adopted);

    Surface surface_;
};

}  // namespace bake
