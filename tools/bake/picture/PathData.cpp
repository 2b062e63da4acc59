/*
 * Parses path data and replays it as cairo path calls. tracePathData cuts the text into a command
 * letter and its numbers, checks their count, and hands traceSegment one group at a time. The
 * current point lives in the cairo context, so relative commands continue from whatever was traced
 * before.
 */
#include "tools/bake/picture/PathData.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <span>

namespace bake {
namespace {

void traceSegment(cairo_t* cr, char command, std::span<const double> v) {
    double x = 0, y = 0;
    // Cairo reports (0, 0) when there is no current point, so an opening relative move counts from
    // the origin.
    cairo_get_current_point(cr, &x, &y);
    const bool relative = std::islower(command);
    const auto px = [&](size_t i) { return v[i] + (relative ? x : 0); };
    const auto py = [&](size_t i) { return v[i] + (relative ? y : 0); };
    switch (std::toupper(command)) {
        case 'M': return cairo_move_to(cr, px(0), py(1));
        case 'L': return cairo_line_to(cr, px(0), py(1));
        case 'H': return cairo_line_to(cr, px(0), y);
        case 'V': return cairo_line_to(cr, x, py(0));
        case 'C': return cairo_curve_to(cr, px(0), py(1), px(2), py(3), px(4), py(5));
        // Only Q arrives here. Cairo has no quadratic curves, so it is raised to a cubic: on one
        // axis, start 0, control 3 and end 6 give the controls 2 and 4.
        default:
            return cairo_curve_to(cr, (x + 2 * px(0)) / 3, (y + 2 * py(1)) / 3, (px(2) + 2 * px(0)) / 3,
                                  (py(3) + 2 * py(1)) / 3, px(2), py(3));
    }
}

}  // namespace

void tracePathData(cairo_t* cr, const Statement& source, std::string_view data) {
    static const std::map<int, size_t> arities = {{'M', 2}, {'L', 2}, {'H', 1}, {'V', 1}, {'Q', 4}, {'C', 6}};
    while (!data.empty()) {
        char command = data[0];
        // Any letter ends the numbers, so they cannot be written with exponents.
        size_t end = 1;
        while (end < data.size() && !std::isalpha(static_cast<unsigned char>(data[end]))) ++end;
        const std::vector<double> numbers = source.toNumbers(data.substr(1, end - 1));
        data.remove_prefix(end);
        if (std::toupper(command) == 'Z') {
            cairo_close_path(cr);
            continue;
        }
        const auto arity = arities.find(std::toupper(static_cast<unsigned char>(command)));
        if (arity == arities.end() || numbers.empty() || numbers.size() % arity->second != 0) {
            source.fail(
                fmt::format("the path command '{}' is unknown or has the wrong count of numbers", command));
        }
        // "M0,0 5,0 5,5" becomes one move and two lines. The arity found for M still holds after
        // the switch, since L also takes two numbers.
        for (size_t i = 0; i < numbers.size(); i += arity->second) {
            traceSegment(cr, command, std::span(numbers).subspan(i));
            // Further points after a move draw lines.
            if (std::toupper(command) == 'M') command = command == 'M' ? 'L' : 'l';
        }
    }
}

}  // namespace bake
