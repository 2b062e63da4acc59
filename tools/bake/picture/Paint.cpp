/*
 * Parses the colours and gradients of recipes and makes them the source of a cairo context.
 * parseColour reads a base colour and applies its modifiers from left to right. setPaint uses it
 * for each stop, builds the pattern in a unit square with y down, and then sets a matrix that fits
 * this square to the caller's span. Malformed colours fail through the statement they came from.
 */
#include "tools/bake/picture/Paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

Colour baseColour(const Statement& source, std::string_view text) {
    if (text == "white") return {1, 1, 1};
    if (text == "black") return {};
    if (text == "clear") return {0, 0, 0, 0};
    const bool isHex =
        text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 7))
        source.fail(fmt::format("'{}' is not a colour", text));
    // Three digits give one per channel and six give two, so "#f80" becomes 15/15, 8/15 and 0.
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t i) {
        return std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) /
               (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

void modify(Colour& colour, char how, double amount) {
    if (how == '/') {
        colour.a *= amount;
        return;
    }
    // The floor keeps black from dividing by zero.
    const double brightest = std::max({colour.r, colour.g, colour.b, 1e-3});
    // With "-20", a channel of 0.5 beside a brightest one of 1 becomes 0.5 * 0.8 * 0.5^0.3, about
    // 0.32, while the brightest falls only to 0.8.
    for (double* channel : {&colour.r, &colour.g, &colour.b}) {
        // A shade also gains saturation, as a painter's would; plain black makes yellows muddy.
        *channel = how == '+' ? std::lerp(*channel, 1.0, amount)
                              : *channel * (1 - amount) * std::pow(*channel / brightest, amount * 1.5);
    }
}

/// A gradient from 0 to 1 over the square from (-1, -1) to (1, 1), with y down.
cairo_pattern_t* gradient(const Statement& source, std::string_view direction) {
    if (direction == "radial") return cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    if (direction == "ball") return cairo_pattern_create_radial(-0.3, -0.4, 0, 0, 0, 1.05);
    const double angle = (direction == "across" ? 90 : source.toNumber(direction)) * std::numbers::pi / 180;
    // The reach takes the ends as far as the corners: at 45 degrees the line runs from (-1, -1) to
    // (1, 1). An angle of 0 runs from top to bottom.
    const double x = std::sin(angle), y = std::cos(angle), reach = std::abs(x) + std::abs(y);
    return cairo_pattern_create_linear(-x * reach, -y * reach, x * reach, y * reach);
}

}  // namespace

Colour parseColour(const Statement& source, std::string_view text) {
    const auto take = [&] {
        // The search starts at 1 to step over the operator that opens a modifier: "#f80+20/50"
        // splits into "#f80", "+20" and "/50".
        const std::string_view part = text.substr(0, text.find_first_of("+-/", 1));
        text.remove_prefix(part.size());
        return part;
    };
    Colour colour = baseColour(source, take());
    while (!text.empty()) {
        const std::string_view modifier = take();
        modify(colour, modifier[0], source.toNumber(modifier.substr(1)) / 100);
    }
    return colour;
}

void setPaint(cairo_t* cr, const Statement& source, std::string_view paint, Span span) {
    const size_t colon = paint.find(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is taken as stops.
    const auto stops = split(paint.substr(colon + 1), ",");
    const auto colourOf = [&](size_t i) {
        return parseColour(source, stops[i].substr(0, stops[i].find('@')));
    };
    if (stops.empty()) source.fail("a colour is missing");
    if (stops.size() == 1) {
        const Colour c = colourOf(0);
        return cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    }

    cairo_pattern_t* pattern = gradient(source, colon == paint.npos ? "0" : paint.substr(0, colon));
    cairo_set_source(cr, pattern);
    // The context still holds a reference, so the pattern can be filled in below.
    cairo_pattern_destroy(pattern);
    for (size_t i = 0; i < stops.size(); ++i) {
        const size_t at = stops[i].find('@');
        const double offset =
            at == paint.npos ? i / (stops.size() - 1.0) : source.toNumber(stops[i].substr(at + 1));
        // Clear takes the hue of each neighbour, so that nothing fades through grey.
        const bool isClear = stops[i].starts_with("clear");
        // In "red,clear,blue" this puts two stops at 0.5, a transparent red and then a transparent
        // blue. For a clear first stop, i - 1 wraps to a huge index, which the size check skips.
        for (const size_t hue : isClear ? std::vector{i - 1, i + 1} : std::vector{i}) {
            if (hue >= stops.size()) continue;
            const Colour c = colourOf(hue);
            cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, isClear ? 0 : c.a);
        }
    }
    // At least half a unit, so an empty span does not divide by zero. The sign is kept because a
    // span with y up has bottom below top, and the negative scale turns the gradient over to
    // match.
    const auto half = [](double extent) {
        return std::copysign(std::max(std::abs(extent) / 2, 0.5), extent);
    };
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1 / half(span.right - span.left), 1 / half(span.bottom - span.top));
    cairo_matrix_translate(&matrix, -(span.left + span.right) / 2, -(span.top + span.bottom) / 2);
    cairo_pattern_set_matrix(pattern, &matrix);
}

}  // namespace bake
