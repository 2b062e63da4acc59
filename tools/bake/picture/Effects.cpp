/*
 * Turns a layer's settings into pixel widths and applies them to the layer's bitmap in a fixed
 * order. Tint and overlay change the ink first, then shadeInside works within the shape, then
 * surround puts the rest beneath it. Most steps derive a Plane of coverage from the bitmap's alpha
 * or from distances to its edge, and a Stencil paints through it. Since later steps read the
 * bitmap again, their order decides what each of them sees.
 */
#include "tools/bake/picture/Effects.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/picture/Paint.h"
#include "tools/bake/picture/Plane.h"

namespace bake {
namespace {

constexpr std::string_view goldRim = "#fff3b0,#f7c53f@0.25,#c9820e@0.55,#ffd95e@0.8,#b06a08";
constexpr std::string_view darkEdge = "#1c0836";

float unit(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// In pixels with y pointing down, so top is the smaller number here, unlike in the spans of layers
// that are still being drawn.
Span spanOf(const Image& image) {
    const Area ink = image.inkArea();
    return {1. * ink.x, 1. * ink.y, 1. * ink.x + ink.width, 1. * ink.y + ink.height};
}

/// The layer's shape, at full strength even if it is painted translucent.
Plane silhouette(const Image& image) {
    const Plane alpha = Plane::of(image);
    // The floor of 0.01 avoids a division by zero when the layer has no ink. With a strongest
    // alpha of 0.5, an edge pixel of 0.25 becomes 0.5.
    const float strongest = std::max(std::ranges::max(alpha.values), 0.01f);
    return alpha.map([=](float a) { return a / strongest; });
}

// Paints through a coverage mask onto the image. The span that gradients measure is taken when the
// stencil is made, so one made after an outline was painted includes that outline.
struct Stencil {
    const Image& image;
    const Statement& layer;
    Span span = spanOf(image);

    void paint(const Plane& coverage, std::string_view paint, cairo_operator_t how, double drop = 0) const {
        const Pen cr = image.pen();
        setPaint(cr.get(), layer, paint, span);
        cairo_set_operator(cr.get(), how);
        cairo_mask_surface(cr.get(), coverage.mask().get(), 0, drop);
    }
};

/// Lights the slopes of a relief from the top left.
void emboss(const Image& image, const Plane& relief) {
    // Blurring first rounds off the creases of the relief, which would otherwise light up as hard
    // lines.
    const Plane heights = relief.blurred(1.6);
    const auto pixels = image.pixels();
    const size_t row = heights.width;
    // Leaves out the first and last rows, as each pixel needs a neighbour above and below.
    for (size_t i = row; i + row < pixels.size(); ++i) {
        Pixel& p = pixels[i];
        const float dx = heights.values[i + 1] - heights.values[i - 1];
        const float dy = heights.values[i + row] - heights.values[i - row];
        if (p.a == 0 || std::abs(dx) + std::abs(dy) < 0.01f) continue;
        // Heights that rise to the right or downwards face the light and give a positive value.
        // The 4 under the root weakens gentle slopes: a dy of 1 alone gives 0.41, a dy of 10 gives
        // 0.90.
        const float light = (0.4f * dx + 0.92f * dy) / std::sqrt(dx * dx + dy * dy + 4);
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) {
            // The weaker channels darken most, which keeps a shaded colour rich.
            const float shade = 1 + light * (1 - 0.45f * *channel / p.a);
            *channel = light > 0 ? *channel + (p.a - *channel) * light * 0.95f : *channel * shade;
        }
    }
}

// Paints the tint, which may be a gradient over the ink, on a bitmap of the same size and then
// maps each pixel's brightness onto it.
void recolour(const Image& image, const Statement& layer) {
    const Image hues(image.width(), image.height());
    const Pen cr = hues.pen();
    setPaint(cr.get(), layer, layer.text("tint"), spanOf(image));
    cairo_paint(cr.get());
    const auto pixels = image.pixels(), tints = hues.pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        Pixel& p = pixels[i];
        if (p.a == 0) continue;
        // The middle tones take the tint; shadows stay darker and highlights lighter.
        const float tone = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / p.a / 0.65f,
                    strength = tints[i].a / 255.f;
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            const float hue = tints[i].*channel / 255.f;
            // With an opaque tint, a grey of 0.65 has tone 1 and becomes exactly the tint; white
            // has tone 1.54 and goes 70% of the way from the tint to white.
            const float tinted = tone < 1 ? hue * tone : hue + (strength - hue) * (tone - 1) * 1.3f;
            // The tint's colour already carries its alpha, so only the old colour is weighted, by
            // what that alpha leaves over.
            p.*channel = unit(tinted) * p.a + p.*channel * (1 - strength);
        }
    }
}

// Alpha and the premultiplied colours are blurred alike, so they stay in proportion at the
// softened edges.
void blur(const Image& image, double radius) {
    const auto pixels = image.pixels();
    for (const auto channel : {&Pixel::a, &Pixel::r, &Pixel::g, &Pixel::b}) {
        const Plane plane = Plane::of(image, channel).blurred(radius);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i].*channel = unit(plane.values[i]) * 255 + 0.5f;
    }
}

/// A reflection over the upper half, fading towards its curved lower edge.
Plane reflection(const Plane& depth, Span span, double inset, double strength) {
    Plane result = depth;
    const double height = span.bottom - span.top;
    for (int y = 0; y < depth.height; ++y) {
        for (int x = 0; x < depth.width; ++x) {
            const double across = 2 * (x - span.left) / (span.right - span.left) - 1;
            // For a height of 100 the edge lies 50 down in the middle and 43 at the sides. The
            // strength falls from full at the top to a fifth at the edge.
            const double edge = height * (0.5 - 0.07 * across * across), down = y - span.top;
            float& value = result.values[y * depth.width + x];
            value = unit(value - inset) * unit(edge - down) * strength * (1 - 0.8 * down / edge);
        }
    }
    return result;
}

/// The coverage swept downwards.
Plane swept(const Plane& coverage, int depth) {
    Plane result = coverage;
    for (int step = 1; step <= depth; ++step) {
        const size_t shift = step * coverage.width;
        for (size_t i = shift; i < result.values.size(); ++i) {
            // Reads the untouched coverage, not the result; otherwise each step would smear what
            // it had just written all the way down.
            result.values[i] = std::max(result.values[i], coverage.values[i - shift]);
        }
    }
    return result;
}

}  // namespace

// Widths are given in points and kept in pixels; gloss is a strength and is not scaled.
Effects::Effects(const Statement& layer, double scale) : layer_(layer), gloss_(layer.number("gloss", 0)) {
    const auto width = [&](std::string_view key) {
        if (layer.number(key, 0) < 0) layer.fail(std::string(key) + " cannot be negative");
        return layer.number(key, 0) * scale;
    };
    inner_ = width("inner");
    bevel_ = width("bevel");
    rim_ = width("rim");
    outline_ = width("outline");
    extrude_ = width("extrude");
    blur_ = width("blur");
    glow_ = width("glow");
    if (const auto shadow = layer.numbers("shadow"); !shadow.empty()) {
        shadowDrop_ = shadow.front() * scale;
        // A single number also sets the blur: "4" at scale 2 drops the shadow by 8 pixels and
        // blurs it by 12. The drop may be negative, which moves the shadow up, but the blur is
        // made positive.
        shadowBlur_ = std::abs(shadow.size() > 1 ? shadow[1] : shadow[0] * 1.5) * scale;
    }
    // A style may give a colour for an effect whose width it leaves at zero.
    for (const char* key :
         {"innerColor", "rimColor", "outlineColor", "extrudeColor", "glowColor", "shadowColor"}) {
        layer.text(key);
    }
}

bool Effects::any() const {
    return inner_ + bevel_ + rim_ + outline_ + extrude_ + blur_ + glow_ + gloss_ + shadowBlur_ > 0 ||
           shadowDrop_ != 0 || layer_.has("tint") || layer_.has("overlay");
}

// A sum, not a maximum, because effects build on one another: a shadow also falls from the
// outline. An outline of 3 with a shadow of 5,7 at scale 1 needs 4 + 3 + 5 + 7 = 19.
int Effects::margin() const {
    return 4 + outline_ + extrude_ + blur_ + glow_ + std::abs(shadowDrop_) + shadowBlur_ + inner_;
}

void Effects::apply(const Image& image) const {
    if (layer_.has("tint")) recolour(image, layer_);
    if (layer_.has("overlay")) {
        // Full coverage is enough, as ATOP confines the paint to existing ink.
        const Plane everywhere = Plane::of(image).map([](float) { return 1.f; });
        Stencil{image, layer_}.paint(everywhere, layer_.text("overlay"), CAIRO_OPERATOR_ATOP);
    }
    if (inner_ + bevel_ + gloss_ + rim_ > 0) shadeInside(image);
    surround(image);
}

// Works from depth, the distance of each pixel from the outside of the shape. The rim takes the
// outermost pixels, so the inner shadow, bevel and gloss all start from its inner side. It is
// painted last and covers what they left there.
void Effects::shadeInside(const Image& image) const {
    const Stencil stencil{image, layer_};
    const Plane shape = silhouette(image);
    const Plane depth = shape.map([](float a) { return 1 - a; }).distances();
    const float rim = rim_, bevel = bevel_;
    if (inner_ > 0) {
        const Plane beyond = depth.map([=](float d) { return unit(rim + 0.5f - d); }).blurred(inner_);
        // The default shadow is shifted down by a quarter of its width, as if lit from above. With
        // a colour of its own the effect is even all round.
        stencil.paint(beyond.map([](float a) { return a * 1.5f; }), layer_.text("innerColor", "black/60"),
                      CAIRO_OPERATOR_ATOP, layer_.has("innerColor") ? 0 : std::round(inner_ / 4));
    }
    if (bevel > 0) {
        // With rim 2 and bevel 4 the height is 0 at depth 2, 2.25 at depth 4, and stays at 3 from
        // depth 6 inwards.
        emboss(image, depth.map([=](float d) {
            const float toPlateau = 1 - unit((d - rim) / bevel);
            return bevel * 0.75f * (1 - toPlateau * toPlateau);
        }));
    }
    if (gloss_ > 0) {
        stencil.paint(reflection(depth, stencil.span, rim + bevel / 2 + 1, gloss_), "white",
                      CAIRO_OPERATOR_ATOP);
    }
    if (rim > 0) {
        // Reaches one pixel further in than the band painted over it, which leaves a dark line
        // along the rim's inner side.
        stencil.paint(depth.map([=](float d) { return unit(rim + 1.5f - d); }), "black/45",
                      CAIRO_OPERATOR_ATOP);
        Plane band = depth.map([=](float d) { return unit(rim + 0.5f - d); });
        // OVER lets the rim stay solid on a translucent layer but is not confined to the ink, so
        // the band is cut to the shape here.
        for (size_t i = 0; i < band.values.size(); ++i) band.values[i] *= shape.values[i];
        stencil.paint(band, layer_.text("rimColor", goldRim), CAIRO_OPERATOR_OVER);
        // A rounded ridge: zero at both edges of the rim and highest halfway, where a rim of 4
        // rises to 1.7.
        emboss(image, depth.map([=](float d) { return 1.7f * rim * unit(d / rim) * (1 - unit(d / rim)); }));
    }
}

// Everything goes beneath what is already there, from the nearest to the farthest. The extrusion
// sweeps the outline along, and the blur softens both but not the shadow, which comes after it.
// The glow is last and spreads from all of them.
void Effects::surround(const Image& image) const {
    const auto under = [&](const Plane& coverage, std::string_view key, std::string_view fallback,
                           double drop = 0) {
        Stencil{image, layer_}.paint(coverage, layer_.text(key, fallback), CAIRO_OPERATOR_DEST_OVER, drop);
    };
    if (const float width = outline_; width > 0) {
        // The half pixel gives a soft edge centred on the width: for 3, coverage is 1 at distance
        // 2.5, a half at 3 and 0 at 3.5.
        under(silhouette(image).distances().map([=](float d) { return width + 0.5f - d; }), "outlineColor",
              darkEdge);
    }
    if (extrude_ > 0) {
        under(swept(Plane::of(image), std::lround(extrude_)), "extrudeColor",
              layer_.text("outlineColor", darkEdge));
    }
    if (blur_ > 0) blur(image, blur_);
    if (shadowDrop_ != 0 || shadowBlur_ > 0) {
        under(Plane::of(image).blurred(shadowBlur_), "shadowColor", "black/55", std::round(shadowDrop_));
    }
    if (glow_ > 0) {
        under(Plane::of(image).blurred(glow_).map([](float a) { return a * 1.8f; }), "glowColor", "#ffe27a");
    }
}

}  // namespace bake
