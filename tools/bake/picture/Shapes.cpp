/*
 * Traces the outlines of layers onto a cairo path and leaves filling or stroking to the caller. A
 * lookup by the layer's kind yields a function, which reads its parameters from the statement,
 * with defaults for most, and adds to the path. Round figures go through `arc`, cornered ones
 * through `outline`, and both follow angles that run clockwise from the top. The path is only ever
 * added to, so a function that needs a fresh start has to begin its own subpath.
 */
#include "tools/bake/picture/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/base/Hash.h"
#include "tools/bake/picture/PathData.h"

namespace bake {
namespace {

/// A point of the ellipse of that size; angles run clockwise from the top.
Pair onEllipse(Pair size, double angle, double reach = 1) {
    return {std::sin(angle * degree) * size.x / 2 * reach, std::cos(angle * degree) * size.y / 2 * reach};
}

// Cairo's angles run counter-clockwise from the right when y is up, hence 90 minus the angle: 0 to
// 90 becomes 90 down to 0. An existing current point is joined to the start of the arc by a line,
// which `ring` and `sector` rely on.
void arc(cairo_t* cr, Pair size, double from, double to) {
    // A scale of zero would put the cairo context into an error state, so an empty ellipse becomes
    // its centre. A ring thicker than its radius thus closes up into a sector.
    if (size.x <= 0 || size.y <= 0) return cairo_line_to(cr, 0, 0);
    cairo_save(cr);
    cairo_scale(cr, size.x / 2, size.y / 2);
    (to > from ? cairo_arc_negative : cairo_arc)(cr, 0, 0, 1, (90 - from) * degree, (90 - to) * degree);
    // The path keeps its elliptical form, but a later stroke is not stretched by the scale.
    cairo_restore(cr);
}

/// Joins the corners, each rounded off over `round` points of its sides.
void outline(cairo_t* cr, const std::vector<Pair>& corners, double round) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Pair corner = corners[i];
        const auto towards = [&](Pair other, double weight) {
            // The minimum avoids a division by zero when two corners coincide.
            const double side = std::max(std::hypot(other.x - corner.x, other.y - corner.y), 1e-6);
            // At most half a side is used up, so the roundings of neighbouring corners meet in the
            // middle at worst. With a side of 100 and `round` 10, the curve starts 10 from the
            // corner and its control point lies 3.5 from it.
            const double share = std::min(0.5, round / side) * weight;
            return Pair{std::lerp(corner.x, other.x, share), std::lerp(corner.y, other.y, share)};
        };
        const Pair before = corners[(i + corners.size() - 1) % corners.size()],
                   after = corners[(i + 1) % corners.size()];
        const Pair a = towards(before, 1), b = towards(before, 0.35), c = towards(after, 0.35),
                   d = towards(after, 1);
        cairo_line_to(cr, a.x, a.y);
        if (round > 0) cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
    }
    cairo_close_path(cr);
}

// Only words with a comma are taken as points, and one word may hold several, separated by spaces.
std::vector<Pair> pointsOf(const Statement& layer, Pair box) {
    std::vector<Pair> points;
    for (size_t i = 0; i < layer.words.size(); ++i) {
        if (layer.words[i].text.find(',') == std::string::npos) continue;
        for (const std::string& point : split(layer.word(i), " "))
            points.push_back(measure(layer, point, box));
    }
    return points;
}

double positive(const Statement& layer, std::string_view key, double fallback) {
    const double value = layer.number(key, fallback);
    if (value <= 0) layer.fail(fmt::format("{} must be above 0", key));
    return value;
}

void rect(cairo_t* cr, const Statement& layer, Pair size) {
    traceRoundedRectangle(cr, size, layer.number("radius", 0));
}

void ellipse(cairo_t* cr, const Statement&, Pair size) {
    arc(cr, size, 0, 360);
    cairo_close_path(cr);
}

void ring(cairo_t* cr, const Statement& layer, Pair size) {
    const double from = layer.number("from", 0), to = layer.number("to", 360),
                 width = layer.number("thickness", 8);
    arc(cr, size, from, to);
    // A full ring is two separate circles; without this break a seam would join them. The inner
    // one runs backwards, so that the winding rule leaves the hole empty.
    if (to - from >= 360) cairo_new_sub_path(cr);
    arc(cr, {size.x - 2 * width, size.y - 2 * width}, to, from);
    cairo_close_path(cr);
}

void sector(cairo_t* cr, const Statement& layer, Pair size) {
    cairo_move_to(cr, 0, 0);
    arc(cr, size, layer.number("from", 0), layer.number("to", 90));
    cairo_close_path(cr);
}

void star(cairo_t* cr, const Statement& layer, Pair size) {
    // Tips and waists alternate: 5 points make 10 corners, 36 degrees apart, with a tip at the
    // top.
    const int corners = 2 * positive(layer, "points", 5);
    const double waist = layer.number("waist", 0.5);
    std::vector<Pair> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(onEllipse(size, 360.0 * i / corners, i % 2 ? waist : 1));
    outline(cr, points, layer.number("round", 0));
}

void polygon(cairo_t* cr, const Statement& layer, Pair size) {
    std::vector<Pair> points = pointsOf(layer, size);
    const int sides = layer.number("sides", 0);
    // These corners are added to any points that were listed, not put in their place.
    for (int i = 0; i < sides; ++i) points.push_back(onEllipse(size, 360.0 * i / sides));
    if (points.size() < 3) layer.fail("a polygon needs three points, or sides=");
    outline(cr, points, layer.number("round", 0));
}

void line(cairo_t* cr, const Statement& layer, Pair size) {
    for (const Pair point : pointsOf(layer, size)) cairo_line_to(cr, point.x, point.y);
}

void path(cairo_t* cr, const Statement& layer, Pair) {
    tracePathData(cr, layer, layer.word(0));
}

void rays(cairo_t* cr, const Statement& layer, Pair size) {
    const int count = positive(layer, "count", 12);
    // `share` is the filled part of each step. With 12 rays and 0.5, a step is 30 degrees and the
    // first ray spans -7.5 to 7.5, centred on the top.
    const double step = 360.0 / count, half = step * layer.number("share", 0.5) / 2;
    for (int i = 0; i < count; ++i) {
        cairo_move_to(cr, 0, 0);
        arc(cr, size, i * step - half, i * step + half);
        cairo_close_path(cr);
    }
}

void hills(cairo_t* cr, const Statement& layer, Pair size) {
    Dice dice(layer);
    const int turns = 2 * positive(layer, "peaks", 4);
    const double step = size.x / turns, depth = layer.number("depth", 0.5) * size.y;
    const double round = layer.flag("jagged") ? 0 : step;
    // Doubled corners stay sharp; the ridge begins and ends outside the box.
    const Pair left{-size.x / 2 - 2 * step, -size.y / 2}, right{-left.x, left.y};
    std::vector<Pair> points = {right, right, left, left};
    for (int i = -1; i <= turns + 1; ++i) {
        // Odd turns are peaks and even ones valleys; -1 % 2 is -1, which also counts as odd. With
        // a height of 100 and depth 0.5, peaks lie from 27.5 to 50 and valleys from 0 to 22.5.
        // Another draw from the dice in this loop would change every landscape.
        const double fall = i % 2 ? dice.between(0, 0.45) : dice.between(0.55, 1);
        // Shifts of at most 0.3 steps keep the turns in order from left to right.
        points.push_back({(i + dice.between(-0.3, 0.3)) * step - size.x / 2, size.y / 2 - depth * fall});
    }
    outline(cr, points, round);
}

void stripes(cairo_t* cr, const Statement& layer, Pair size) {
    const double step = positive(layer, "step", 24), width = step * layer.number("share", 0.5);
    // Half the diagonal covers the box at any angle, and rounding up to whole steps puts a stripe
    // on the centre. A box of 100 by 100 with step 24 gives 72, so stripes stand at -72, -48 and
    // so on up to 72.
    const double reach = std::ceil(std::hypot(size.x, size.y) / 2 / step) * step;
    cairo_save(cr);
    cairo_rotate(cr, -layer.number("angle", 0) * degree);
    for (double x = -reach; x <= reach; x += step)
        cairo_rectangle(cr, x - width / 2, -reach, width, 2 * reach);
    cairo_restore(cr);
}

/// Rounded tiles from the top left of the box, every other row shifted.
void tiles(cairo_t* cr, const Statement& layer, Pair size) {
    const Pair step = measure(layer, layer.text("step", "48,24"), size);
    // The loops below advance by these steps and would not end with a step of zero.
    if (step.x < 1 || step.y < 1) layer.fail("step must be at least 1");
    const double gap = layer.number("gap", 3), radius = layer.number("radius", 0),
                 shift = layer.number("shift", 0);
    for (int row = 0; row * step.y < size.y; ++row) {
        // `x` is measured from the left edge of the box. With step 48 and shift 0.5, odd rows
        // start at -24, so their first tile is cut in half.
        for (double x = -(row % 2) * shift * step.x; x < size.x; x += step.x) {
            cairo_save(cr);
            cairo_translate(cr, x + (step.x - size.x) / 2, size.y / 2 - (row + 0.5) * step.y);
            traceRoundedRectangle(cr, {step.x - gap, step.y - gap}, radius);
            cairo_restore(cr);
        }
    }
}

}  // namespace

// The map is built on the first call and lives until the program ends, so the pointers stay valid.
const Shape* findShape(const std::string& kind) {
    static const std::map<std::string, Shape> shapes = {{"rect", {rect}},
                                                        {"ellipse", {ellipse}},
                                                        {"ring", {ring}},
                                                        {"sector", {sector}},
                                                        {"star", {star}},
                                                        {"polygon", {polygon}},
                                                        {"line", {line}},
                                                        {"path", {path}},
                                                        {"rays", {rays}},
                                                        {"hills", {hills, true}},
                                                        {"stripes", {stripes, true}},
                                                        {"tiles", {tiles, true}}};
    const auto found = shapes.find(kind);
    return found == shapes.end() ? nullptr : &found->second;
}

void traceRoundedRectangle(cairo_t* cr, Pair size, double radius) {
    // A box of 10 by 4 with radius 5 gets radius 2 and becomes a pill.
    radius = std::max(0.0, std::min({radius, size.x / 2, size.y / 2}));
    const double x = size.x / 2 - radius, y = size.y / 2 - radius;
    // Keeps the first arc from being joined to whatever was traced before, such as the previous
    // tile.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 90 * degree);
    cairo_arc(cr, -x, y, radius, 90 * degree, 180 * degree);
    cairo_arc(cr, -x, -y, radius, 180 * degree, 270 * degree);
    cairo_arc(cr, x, -y, radius, 270 * degree, 360 * degree);
    cairo_close_path(cr);
}

// Each number depends only on the seed and on how many were drawn before it. Whole seeds start
// 7919 apart, so neighbouring ones share no numbers until that many draws.
double Dice::between(double low, double high) {
    return std::lerp(low, high, unitOf(hashOf(std::to_string(state_++))));
}

}  // namespace bake
