/*
 * Finds baked pictures by shell pattern and lays them out in rows under their captions. The cells
 * go to a recording surface first, because the sheet's height is known only after the last one is
 * placed. The recording is then replayed over a plain background and saved. Each cell resets the
 * pen's matrix, so that it does not inherit the scale of the one before.
 */
#include "tools/bake/picture/ContactSheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <vector>

#include "tools/bake/picture/Lettering.h"

namespace bake {
namespace {

constexpr double sheetWidth = 1600, largestSide = 620, narrowestCell = 90, gap = 10, captionHeight = 18;

// Without FNM_PATHNAME a star also matches the slash in "folder/name". The result is sorted
// because directory iteration has no fixed order.
std::vector<Path> matchingPictures(const Path& build, const std::string& pattern) {
    const auto matches = [&](const Path& text) {
        return fnmatch(pattern.c_str(), text.c_str(), FNM_EXTMATCH) == 0;
    };
    std::vector<Path> files;
    for (const Path& root : {build / "res", build / "content"}) {
        if (!std::filesystem::exists(root)) continue;
        for (const Path& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.extension() != ".png" && file.extension() != ".jpg") continue;
            if (matches(file.filename()) || matches(file.parent_path().filename() / file.filename()))
                files.push_back(file);
        }
    }
    std::ranges::sort(files);
    return files;
}

void drawCell(cairo_t* cr, const Image& image, const std::string& name, Pair corner, double scale,
              double width) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, corner.x + width / 2, corner.y + captionHeight / 2);
    // traceText draws with y pointing up, while the sheet counts downwards.
    cairo_scale(cr, 1, -1);
    traceText(cr, {}, {.text = name, .font = "text", .size = 13, .fit = width}, {});
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_identity_matrix(cr);
    cairo_translate(cr, corner.x, corner.y + captionHeight);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, image.width(), image.height());
    cairo_set_source_rgb(cr, 0.24, 0.22, 0.36);
    // The path is kept so that the same rectangle takes the picture over its backdrop, which shows
    // through transparent parts.
    cairo_fill_preserve(cr);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_fill(cr);
}

}  // namespace

void writeContactSheet(const Path& build, const std::string& pattern, const Path& output) {
    const auto files = matchingPictures(build, pattern);
    if (files.empty()) throw std::runtime_error("no picture matches " + pattern);
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                            cairo_surface_destroy);
    const Pen recorder = penFor(recording.get());
    Pair corner{gap, gap};
    double bottom = 0;
    for (const Path& file : files) {
        const Image image = Image::load(file);
        // Pictures shrink but never grow: 1240 by 400 gets the scale 0.5 and becomes 620 by 200.
        const double scale = std::min(1.0, largestSide / std::max(image.width(), image.height()));
        const double width = std::max(image.width() * scale, narrowestCell);
        // Here bottom is the lowest edge of all cells so far, gap included, so a new row clears
        // even the tallest of them.
        if (corner.x + width > sheetWidth) corner = {gap, bottom};
        drawCell(recorder.get(), image, file.filename(), corner, scale, width);
        corner.x += static_cast<int>(width + gap);
        bottom = std::max<int>(bottom, corner.y + captionHeight + image.height() * scale + gap);
    }
    const Image sheet(sheetWidth, bottom);
    const Pen cr = sheet.pen();
    cairo_set_source_rgb(cr.get(), 0.16, 0.15, 0.24);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), recording.get(), 0, 0);
    cairo_paint(cr.get());
    sheet.save(output);
}

}  // namespace bake
