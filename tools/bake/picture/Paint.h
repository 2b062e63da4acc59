// Colours and gradients as recipes write them: "#f80+20/50", "white,#fc0@0.3,red", "radial:white,clear".
#pragma once

#include <cairo.h>

#include "tools/bake/base/Recipe.h"

namespace bake {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

Colour parseColour(const Statement& source, std::string_view text);

/// The extent that a gradient spans, in the pen's coordinates.
struct Span {
    double left, top, right, bottom;
};

void setPaint(cairo_t* cr, const Statement& source, std::string_view paint, Span span);

}  // namespace bake
