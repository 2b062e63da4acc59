// Path data in the manner of SVG, but with y up: M, L, H, V, Q, C and Z, and their relative lower-case forms.
#pragma once

#include <cairo.h>

#include "tools/bake/base/Recipe.h"

namespace bake {

void tracePathData(cairo_t* cr, const Statement& source, std::string_view data);

}  // namespace bake
