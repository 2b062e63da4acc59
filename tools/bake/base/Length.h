// Sizes and places as recipes write them: "40", "50%", "100%-8", "left+20".
#pragma once

#include <array>

#include "tools/bake/base/Recipe.h"

namespace bake {

struct Pair {
    double x = 0;
    double y = 0;
};

/// A share of the surrounding box, plus points. Places count from the box's centre, so "top" is 50 %.
struct Length {
    double share = 0;
    double points = 0;

    double within(double extent) const { return share * extent + points; }
};

/// Reads "A,B"; a single length stands for both.
std::array<Length, 2> parseLengths(const Statement& source, std::string_view text);
Pair measure(const Statement& source, std::string_view text, Pair box = {});
/// Whether a word has the form of a size or a number: `200,60`, `100%-20`.
bool looksLikeSize(const Statement::Word& word);
/// The first bare word that looks like a size, else the key `size`, else `fallback`.
std::string sizeText(const Statement& statement, std::string_view fallback);

}  // namespace bake
