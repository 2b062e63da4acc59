/*
 * Shapes strings with Pango and adds their outlines to a cairo path, or renders emoji as bitmaps.
 * The measuring and drawing functions share layOut, which works at emojiSize and fails when a font
 * or character is missing. Lengths taken from a layout are therefore multiplied by size /
 * emojiSize to reach the caller's units. traceText first collects its lines flat, with y down, on
 * a scratch pen; traceMoved then carries the points, scaled, slanted and bent, into the caller's
 * path with y up.
 */
#include "tools/bake/picture/Lettering.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

// Requested sizes become scale factors through this number: size 40 gives 40 / 109, about 0.37.
constexpr double emojiSize = 109;
/// Text that is too wide is first narrowed this far, and only then made smaller.
constexpr double narrowest = 0.8;

template <class T>
using GlibPointer = std::unique_ptr<T, decltype(&g_object_unref)>;
using Layout = GlibPointer<PangoLayout>;

struct Face {
    const char* family;
    PangoWeight weight;
};

const Face& faceNamed(const Statement& source, const std::string& name) {
    static const std::map<std::string, Face> faces = {{"title", {"League Spartan", PANGO_WEIGHT_HEAVY}},
                                                      {"bold", {"League Spartan", PANGO_WEIGHT_BOLD}},
                                                      {"text", {"Roboto Condensed", PANGO_WEIGHT_BOLD}},
                                                      {"serif", {"DejaVu Serif", PANGO_WEIGHT_BOLD}},
                                                      {"signs", {"DejaVu Sans", PANGO_WEIGHT_BOLD}},
                                                      {"emoji", {"Noto Color Emoji", PANGO_WEIGHT_NORMAL}}};
    if (!faces.contains(name)) source.fail(fmt::format("there is no font '{}'", name));
    return faces.at(name);
}

// Built once per thread and owned here, so callers must not unref it. Hinting and rounding are off
// because measurements are scaled later: advances snapped to whole pixels at this size would leave
// uneven gaps at another.
PangoContext* context() {
    thread_local const GlibPointer<PangoContext> shared = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(created, FALSE);
        return GlibPointer<PangoContext>(created, g_object_unref);
    }();
    return shared.get();
}

// Pango can substitute another family for one that is not installed, so the font that shaped each
// run is compared with the one asked for. An empty text has no runs and passes.
bool usesOnly(PangoLayout* layout, std::string_view family) {
    bool only = pango_layout_get_unknown_glyphs_count(layout) == 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run && only; run = run->next) {
            PangoFontDescription* used =
                pango_font_describe(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font);
            only = family == pango_font_description_get_family(used);
            pango_font_description_free(used);
        }
    }
    return only;
}

/// Every text is laid out at the emoji font's size and scaled afterwards, so that each face is loaded once.
Layout layOut(const Statement& source, const std::string& text, const std::string& font, double spacing = 0) {
    const Face& face = faceNamed(source, font);
    Layout layout(pango_layout_new(context()), g_object_unref);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.family);
    pango_font_description_set_weight(description, face.weight);
    pango_font_description_set_absolute_size(description, emojiSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    PangoAttrList* attributes = pango_attr_list_new();
    // With fallback off, a character that the face lacks becomes an unknown glyph, which usesOnly
    // rejects, instead of being borrowed from another font.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    if (spacing != 0)
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(spacing * PANGO_SCALE));
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list, and the list owns its attributes.
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (!usesOnly(layout.get(), face.family)) {
        source.fail(fmt::format("the font {} is not installed or cannot write \"{}\"", face.family, text));
    }
    return layout;
}

double widthOf(const Layout& layout) {
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return pango_units_to_double(width);
}

/// Replaces each point of `from`'s path by `move(point)` and adds the result to `to`'s path.
void traceMoved(cairo_t* from, cairo_t* to, const auto& move) {
    // An element is a header followed by header.length - 1 points; a closed path has a header
    // alone. Curves keep their control points, which are moved like end points, so straight edges
    // stay straight even when the text is bent.
    cairo_path_t* path = cairo_copy_path(from);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        for (int n = 1; n < path->data[i].header.length; ++n) {
            auto& point = path->data[i + n].point;
            const Pair moved = move(Pair{point.x, point.y});
            point = {moved.x, moved.y};
        }
    }
    cairo_append_path(to, path);
    cairo_path_destroy(path);
}

}  // namespace

double advanceOf(const Statement& source, const TextDefaults& glyph) {
    return widthOf(layOut(source, glyph.text, glyph.font)) * glyph.size / emojiSize;
}

// Measures the ink of an "H", not the font's nominal ascent. At size emojiSize the scale is 1,
// which is how traceText gets the height in layout units.
double capitalHeight(const Statement& source, const TextDefaults& glyph) {
    PangoRectangle ink;
    pango_layout_get_extents(layOut(source, "H", glyph.font).get(), &ink, nullptr);
    return pango_units_to_double(ink.height) * glyph.size / emojiSize;
}

Span traceText(cairo_t* cr, const Statement& layer, const TextDefaults& defaults, Pair box) {
    const std::string font = layer.text("font", defaults.font), align = layer.text("align", "center");
    const auto lines = split(layer.words.empty() ? defaults.text : layer.word(0), "\n");
    const double scale = layer.number("size", defaults.size) / emojiSize;
    const double capital = capitalHeight(layer, {.font = font, .size = emojiSize});
    // Spacing is given in final units, so it is divided by the scale that will multiply it again.
    const double leading = capital * layer.number("leading", 1.35),
                 spacing = layer.number("spacing", 0) / scale;
    const double side = align == "left" ? 0 : align == "right" ? 1 : 0.5;

    // This pen only gathers the path and paints nothing, so a single pixel is enough.
    const Pen flat = Image(1, 1).pen();
    const double height = capital + leading * (std::ssize(lines) - 1);
    // Starts at 1 so that an empty text does not make the fit below divide by zero.
    double width = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Layout layout = layOut(layer, lines[i], font, spacing);
        width = std::max(width, widthOf(layout));
        // A lone line has its baseline at capital / 2, so its capitals reach equally far above and
        // below 0. Further lines follow at the leading, and the whole block stays centred.
        cairo_move_to(flat.get(), -side * widthOf(layout), capital + i * leading - height / 2);
        pango_cairo_layout_line_path(flat.get(), pango_layout_get_line_readonly(layout.get(), 0));
    }

    const double fit = layer.has("fit") ? measure(layer, layer.text("fit"), box).x : defaults.fit;
    // Text is only ever shrunk to the fit, not stretched, and a fit of 0 means no limit.
    const double squeeze = fit > 0 ? std::min(1.0, fit / (width * scale)) : 1;
    // At a squeeze of 0.9 the height is kept, as 0.9 / 0.8 is above 1. At 0.6 the width shrinks to
    // 0.6 and the height to 0.75, which leaves the letters at 0.8 of their usual proportions.
    const Pair zoom{scale * squeeze, scale * std::min(1.0, squeeze / narrowest)};
    const double radius = layer.number("arc", 0), slant = layer.number("slant", 0);
    traceMoved(flat.get(), cr, [&](Pair p) {
        // Flips y upwards; a positive slant pushes points above the centre to the right.
        p = {p.x * zoom.x - p.y * zoom.y * slant, -p.y * zoom.y};
        if (radius == 0) return p;
        // Wraps the text around a circle centred at (0, -radius), with x as the length along it. A
        // positive radius lowers the ends, a negative one raises them, and the point (0, 0) stays
        // put.
        return Pair{(radius + p.y) * std::sin(p.x / radius),
                    (radius + p.y) * std::cos(p.x / radius) - radius};
    });
    const double half = height * zoom.y / 2, left = -side * width * zoom.x;
    // How far the ends of a centred line drop: positive widens the span downwards, negative
    // upwards. The span's top is the larger y.
    const double sag = radius == 0 ? 0 : radius * (1 - std::cos(width * zoom.x / 2 / radius));
    return {left, half - std::min(sag, 0.0), left + width * zoom.x, -half - std::max(sag, 0.0)};
}

Image emojiImage(const Statement& source, const std::string& emoji) {
    const Layout layout = layOut(source, emoji, "emoji");
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const Image image(width, height);
    // The layout is shown, not traced as a path, because an outline would lose the glyph's
    // colours.
    pango_cairo_show_layout(image.pen().get(), layout.get());
    return image;
}

}  // namespace bake
