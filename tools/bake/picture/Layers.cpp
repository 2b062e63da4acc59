/*
 * Draws a tree of layer statements onto one bitmap. drawLayer looks up the function for a layer's
 * kind, moves the pen to its place and either draws straight onto the canvas or, if effects,
 * opacity or blending need it, goes through a bitmap of the layer's own. Containers call back into
 * drawLayer for their children. Coordinates are points with the origin in the middle of the layer
 * and y pointing up. Each layer saves and restores the pen, so siblings do not affect one another.
 */
#include "tools/bake/picture/Layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/picture/Effects.h"
#include "tools/bake/picture/Plane.h"
#include "tools/bake/picture/Shapes.h"

namespace bake {
namespace {

constexpr double largestPicture = 4096;

/// Where a layer is drawn.
struct Canvas {
    cairo_t* cr;
    /// What percentages measure.
    Pair box;
    /// The size of the whole picture.
    Pair bounds;
    const TextDefaults& text;

    // Gives children a new box for their percentages, while the pen and the bounds of the whole
    // picture stay the same.
    Canvas within(Pair size) const { return {cr, size, bounds, text}; }
    Pair sizeOf(const Statement& layer) const { return measure(layer, sizeText(layer, "100%"), box); }
};

// Pairs each save with one restore, also when an exception leaves the scope. A copy would restore
// twice, so copying is ruled out.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr); }
    SavedState(const SavedState&) = delete;
    ~SavedState() { cairo_restore(cr_); }

private:
    cairo_t* cr_;
};

void drawLayer(const Canvas& canvas, const Statement& layer);

void drawChildren(const Canvas& canvas, const Statement& parent) {
    for (const Statement& child : parent.children) drawLayer(canvas, child);
}

void clipTo(cairo_t* cr, Pair size) {
    traceRoundedRectangle(cr, size, 0);
    cairo_clip(cr);
}

/// Fills and strokes the pen's path, with the layer's children inside it.
void paintPath(const Canvas& canvas, const Statement& layer, Span span) {
    cairo_t* cr = canvas.cr;
    // Clipping uses up the pen's path and the children trace their own, so a copy is kept for the
    // stroke.
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cr),
                                                                            cairo_path_destroy);
    const std::string stroke = layer.text("stroke", layer.kind == "line" ? "white" : "");
    // A layer with neither fill, stroke nor children is filled white so that it shows. A stroke or
    // children alone suppress that default, and a line is stroked white unless told otherwise.
    if (layer.has("fill") || (stroke.empty() && layer.children.empty())) {
        setPaint(cr, layer, layer.text("fill", "white"), span);
        cairo_fill_preserve(cr);
    }
    if (!layer.children.empty()) {
        const SavedState state(cr);
        cairo_clip(cr);
        drawChildren(canvas, layer);
        // Cairo does not count the path as part of the saved state, so it survives the restore at
        // the end of this block.
        cairo_append_path(cr, path.get());
    }
    // The stroke follows the children and thus lies over their clipped edges. No dashes means a
    // solid line.
    if (!stroke.empty()) {
        const auto dashes = layer.numbers("dash");
        setPaint(cr, layer, stroke, span);
        cairo_set_dash(cr, dashes.data(), std::ssize(dashes), 0);
        cairo_set_line_width(cr, layer.number("width", 2));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void drawShape(const Canvas& canvas, const Statement& layer) {
    // drawerOf returns this function only for kinds that findShape knows, so the pointer is never
    // null here.
    const Shape& shape = *findShape(layer.kind);
    const bool isFreehand = layer.kind == "path" || layer.kind == "polygon" || layer.kind == "line";
    const Pair size =
        isFreehand ? measure(layer, layer.text("size", "100%"), canvas.box) : canvas.sizeOf(layer);
    // A pattern may trace beyond its size, so the clip must be set before its path is begun.
    if (shape.isPattern) clipTo(canvas.cr, size);
    shape.trace(canvas.cr, layer, size);
    Span span{-size.x / 2, size.y / 2, size.x / 2, -size.y / 2};
    if (isFreehand) {
        // Freehand points need not fill the size, so gradients measure the traced path instead.
        // Cairo gives the smaller y first, which is the bottom as y points up.
        cairo_path_extents(canvas.cr, &span.left, &span.bottom, &span.right, &span.top);
        cairo_set_fill_rule(canvas.cr,
                            layer.flag("holes") ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    }
    paintPath(canvas.within(size), layer, span);
}

void drawText(const Canvas& canvas, const Statement& layer) {
    paintPath(canvas, layer, traceText(canvas.cr, layer, canvas.text, canvas.box));
}

void drawEmoji(const Canvas& canvas, const Statement& layer) {
    const Image image = emojiImage(layer, layer.word(0));
    const Pair size = canvas.sizeOf(layer);
    // Fits by height: an image 128 pixels high in a box of 64 by 80 gets the scale 0.5. The
    // negative y below turns it upright, since bitmaps count rows downwards.
    const double scale = std::min(size.x, size.y) / image.height();
    cairo_scale(canvas.cr, scale, -scale);
    cairo_set_source_surface(canvas.cr, image.surface(), -image.width() / 2.0, -image.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(canvas.cr), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(canvas.cr);
}

void drawGroup(const Canvas& canvas, const Statement& layer) {
    const Pair size = canvas.sizeOf(layer);
    if (layer.flag("clip")) clipTo(canvas.cr, size);
    drawChildren(canvas.within(size), layer);
}

void drawUsedPicture(const Canvas& canvas, const Statement& layer) {
    layer.word(0);
    const Statement& picture = layer.children.at(0);
    // Without a size the picture keeps its own. Otherwise the smaller ratio makes it fit whole:
    // 200 by 100 wanted at 100 by 100 is scaled by 0.5 and measures 100 by 50.
    const Pair own = pictureSize(picture), wanted = sizeText(layer, "").empty() ? own : canvas.sizeOf(layer);
    const double scale = std::min(wanted.x / own.x, wanted.y / own.y);
    cairo_scale(canvas.cr, scale, scale);
    clipTo(canvas.cr, own);
    // Percentages inside the picture measure its own size, so its layout is the same at any scale.
    drawChildren(canvas.within(own), picture);
}

void drawNoise(const Canvas& canvas, const Statement& layer) {
    const Pair size = canvas.sizeOf(layer), grain = measure(layer, layer.text("grain", "2"));
    if (grain.x < 1 || grain.y < 1) layer.fail("grain must be at least 1");
    // The four extra specks keep the mask's border outside the clip: a width of 100 with grain 2
    // has 54 specks, which cover 108 points.
    Plane specks{static_cast<int>(size.x / grain.x) + 4, static_cast<int>(size.y / grain.y) + 4};
    specks.values.resize(specks.width * specks.height);
    Dice dice(layer);
    for (float& speck : specks.values) speck = dice.between(0, 1);
    clipTo(canvas.cr, size);
    // Must come before the scaling, because Cairo ties a paint to the coordinates in force when it
    // is set.
    setPaint(canvas.cr, layer, layer.text("fill", "black/15"),
             {-size.x / 2, size.y / 2, size.x / 2, -size.y / 2});
    cairo_scale(canvas.cr, grain.x, grain.y);
    cairo_mask_surface(canvas.cr, specks.mask().get(), -specks.width / 2.0, -specks.height / 2.0);
}

void drawScattered(const Canvas& canvas, const Statement& layer) {
    const Pair size = canvas.sizeOf(layer), scales = measure(layer, layer.text("scales", "0.5,1"));
    const double turn = layer.number("turn", 0) * degree;
    Dice dice(layer);
    for (int left = layer.number("count", 20); left > 0; --left) {
        const SavedState state(canvas.cr);
        // The order in which the dice are thrown is part of the look: another throw in between
        // would give all later copies different places. The braces guarantee x before y.
        const Pair place{dice.between(-0.5, 0.5) * size.x, dice.between(-0.5, 0.5) * size.y};
        const double scale = dice.between(scales.x, scales.y);
        cairo_translate(canvas.cr, place.x, place.y);
        cairo_scale(canvas.cr, scale, scale);
        cairo_rotate(canvas.cr, dice.between(-turn, turn));
        // Children still measure percentages by the enclosing box, not by the size over which they
        // are scattered.
        drawChildren(canvas, layer);
    }
}

/// Spaces copies evenly round a rounded rectangle (by default a circle), clockwise from the top.
void drawAround(const Canvas& canvas, const Statement& layer) {
    const Pair size = canvas.sizeOf(layer);
    // Limited to half of either side, so the default gives a circle in a square and rounded ends
    // in an oblong.
    const double radius = std::min({layer.number("radius", largestPicture), size.x / 2, size.y / 2});
    const double corner = radius * 90 * degree, start = layer.number("start", 0);
    const double sides[] = {size.x - 2 * radius, size.y - 2 * radius};
    const int count = layer.number("count", 12);
    const bool turns = layer.flag("turn");
    for (int i = 0; i < count; ++i) {
        // Distance along the outline from the start of the top side, so the first copy sits at its
        // middle. For 100 by 60 with radius 10 the straight sides are 80 and 40, a corner is 15.7
        // and the whole 302.8. With 4 copies, number 1 is at 115.7; taking off 80 + 15.7 leaves
        // 20, the middle of the right side.
        double along = sides[0] / 2 + (i + start) / count * 2 * (sides[0] + sides[1] + 2 * corner);
        int side = 0;
        while (along > sides[side % 2] + corner) along -= sides[side++ % 2] + corner;
        // What exceeds the straight part is an arc, and dividing it by the radius gives its angle.
        // Square corners have no arc.
        const double straight = std::min(along, sides[side % 2]),
                     bend = radius > 0 ? (along - straight) / radius : 0;
        const SavedState state(canvas.cr);
        // Turns each side to the top so that one calculation serves all four. The pen goes to the
        // centre of the corner's circle, turns by the bend and moves out by the radius; on the
        // straight part the bend is 0.
        cairo_rotate(canvas.cr, -side * 90 * degree);
        cairo_translate(canvas.cr, straight - sides[side % 2] / 2, sides[1 - side % 2] / 2);
        cairo_rotate(canvas.cr, -bend);
        cairo_translate(canvas.cr, 0, radius);
        // Takes back both rotations, so copies stay upright unless they are to follow the outline.
        if (!turns) cairo_rotate(canvas.cr, bend + side * 90 * degree);
        drawChildren(canvas, layer);
    }
}

using Drawer = void (*)(const Canvas&, const Statement&);

// Shapes come first, so a shape would win over a drawer of the same name. A null result tells
// isLayer and drawLayer that the kind is unknown.
Drawer drawerOf(const std::string& kind) {
    static const std::map<std::string, Drawer> drawers = {
        {"text", drawText},   {"emoji", drawEmoji},       {"group", drawGroup},  {"use", drawUsedPicture},
        {"noise", drawNoise}, {"scatter", drawScattered}, {"around", drawAround}};
    if (findShape(kind)) return drawShape;
    return drawers.contains(kind) ? drawers.at(kind) : nullptr;
}

cairo_operator_t blendOf(const Statement& layer) {
    static const std::map<std::string, cairo_operator_t> blends = {
        {"normal", CAIRO_OPERATOR_OVER},       {"add", CAIRO_OPERATOR_ADD},
        {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"screen", CAIRO_OPERATOR_SCREEN},
        {"overlay", CAIRO_OPERATOR_OVERLAY},   {"atop", CAIRO_OPERATOR_ATOP},
        {"under", CAIRO_OPERATOR_DEST_OVER},   {"erase", CAIRO_OPERATOR_DEST_OUT}};
    const std::string name = layer.text("blend", "normal");
    if (!blends.contains(name)) layer.fail(fmt::format("there is no blend '{}'", name));
    return blends.at(name);
}

/// Moves the pen to the layer's place and returns the number of pixels to one of its points.
double place(const Canvas& canvas, const Statement& layer) {
    const Pair at = measure(layer, layer.text("at", "0"), canvas.box),
               scale = measure(layer, layer.text("scale", "1"));
    // A zero would make the pen's matrix impossible to invert, which Cairo treats as an error.
    if (scale.x == 0 || scale.y == 0) layer.fail("scale cannot be 0");
    cairo_translate(canvas.cr, at.x, at.y);
    // With y pointing up Cairo turns anticlockwise, so the minus makes positive angles clockwise.
    cairo_rotate(canvas.cr, -layer.number("rotate", 0) * degree);
    cairo_scale(canvas.cr, layer.flag("flip") ? -scale.x : scale.x, scale.y);
    cairo_matrix_t m;
    cairo_get_matrix(canvas.cr, &m);
    // The root of the area scale is a mean of both directions: 2 by 8 gives 4. A flip makes the
    // determinant negative, hence the absolute value.
    return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

/// Draws the layer on a bitmap of its own, just large enough, and makes that the pen's source.
void drawApart(const Canvas& canvas, const Statement& layer, const Effects& effects) {
    const int margin = effects.margin();
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                            cairo_surface_destroy);
    const Pen recorder = penFor(recording.get());
    // Set in pixels, before the layer's matrix. It keeps ink far outside the picture from
    // requiring a huge bitmap, but leaves the margin from which effects can still reach in.
    cairo_rectangle(recorder.get(), -margin, -margin, canvas.bounds.x + 2 * margin,
                    canvas.bounds.y + 2 * margin);
    cairo_clip(recorder.get());
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.cr, &matrix);
    cairo_set_matrix(recorder.get(), &matrix);
    drawerOf(layer.kind)({recorder.get(), canvas.box, canvas.bounds, canvas.text}, layer);

    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
    // Whole pixels, so that the bitmap is later painted without resampling.
    const Pair corner{std::floor(x) - margin, std::floor(y) - margin};
    // A layer without ink still gets a valid bitmap of twice the margin plus one.
    const Image image(std::max(width, 0.0) + 2 * margin + 1, std::max(height, 0.0) + 2 * margin + 1);
    const Pen replay = image.pen();
    cairo_set_source_surface(replay.get(), recording.get(), -corner.x, -corner.y);
    cairo_paint(replay.get());
    effects.apply(image);
    // The bitmap is already in the picture's pixels, so the layer's transformation must not apply
    // again.
    cairo_identity_matrix(canvas.cr);
    cairo_set_source_surface(canvas.cr, image.surface(), corner.x, corner.y);
}

void drawLayer(const Canvas& canvas, const Statement& layer) {
    const Drawer draw = drawerOf(layer.kind);
    if (!draw) layer.fail(fmt::format("'{}' is no kind of layer", layer.kind));
    const SavedState state(canvas.cr);
    // place also moves the pen, so this has to follow the saved state and precede all drawing.
    const Effects effects(layer, place(canvas, layer));
    const double opacity = layer.number("opacity", 1);
    // What a child erases or paints atop stays within its parent.
    const bool isolates = std::ranges::any_of(layer.children, [](const Statement& child) {
        return blendOf(child) == CAIRO_OPERATOR_DEST_OUT || blendOf(child) == CAIRO_OPERATOR_ATOP ||
               blendOf(child) == CAIRO_OPERATOR_DEST_OVER;
    });
    // The test above sees only direct children, and the child of a "use" is the picture itself.
    // Drawing it apart in every case keeps the blends of that picture's layers within it.
    if (effects.any() || opacity < 1 || layer.has("blend") || isolates || layer.kind == "use") {
        drawApart(canvas, layer, effects);
        cairo_set_operator(canvas.cr, blendOf(layer));
        cairo_paint_with_alpha(canvas.cr, opacity);
    } else {
        draw(canvas, layer);
    }
    // Cairo remembers its first error and ignores later drawing. Checking after each layer,
    // children before parents, puts the failure on the layer nearest to its cause.
    if (const cairo_status_t status = cairo_status(canvas.cr)) layer.fail(cairo_status_to_string(status));
}

}  // namespace

bool isLayer(const std::string& kind) {
    return drawerOf(kind) != nullptr;
}

// Sizes are rounded to whole pixels at one pixel to a point. The box and the bounds start out
// equal; layers then narrow only the box.
Image drawLayers(const Statement& picture, Pair size, const TextDefaults& text) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largestPicture) {
        picture.fail(fmt::format("a picture measures 1 to {} points", largestPicture));
    }
    const Image image(std::lround(size.x), std::lround(size.y));
    const Pen cr = image.pen();
    // Moves the origin to the middle and turns y upwards, which the drawing functions here take
    // for granted.
    cairo_translate(cr.get(), image.width() / 2.0, image.height() / 2.0);
    cairo_scale(cr.get(), 1, -1);
    drawChildren({cr.get(), size, size, text}, picture);
    return image;
}

Pair pictureSize(const Statement& picture) {
    picture.word(0);
    return measure(picture, picture.word(1));
}

}  // namespace bake
