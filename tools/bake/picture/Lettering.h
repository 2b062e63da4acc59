// Text as outlines, and colour emoji as bitmaps. A missing font or character is an error, never a fallback.
#pragma once

#include "tools/bake/base/Length.h"
#include "tools/bake/picture/Image.h"
#include "tools/bake/picture/Paint.h"

namespace bake {

/// What a `text` layer writes unless it says otherwise: how an atlas or a font asks for each of its glyphs.
struct TextDefaults {
    std::string text;
    std::string font = "title";
    double size = 40;
    double fit = 0;
};

/// Adds the text to the pen's path, centred on its capitals with y up, and returns what a gradient should
/// span.
Span traceText(cairo_t* cr, const Statement& layer, const TextDefaults& defaults, Pair box);
double advanceOf(const Statement& source, const TextDefaults& glyph);
/// The height of a capital above the baseline.
double capitalHeight(const Statement& source, const TextDefaults& glyph);

/// At the one size that the emoji font has.
Image emojiImage(const Statement& source, const std::string& emoji);

}  // namespace bake
