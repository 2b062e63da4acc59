// The outlines of the layers that are filled or stroked: figures, paths, patterns and landscapes.
#pragma once

#include <cairo.h>

#include <numbers>

#include "tools/bake/base/Length.h"

namespace bake {

constexpr double degree = std::numbers::pi / 180;

struct Shape {
    /// Adds the outline to the pen's path, centred on the origin with y up.
    void (*trace)(cairo_t*, const Statement&, Pair size);
    /// A pattern runs past its box and is cut at it.
    bool isPattern = false;
};

/// Null for a kind of layer that is no shape.
const Shape* findShape(const std::string& kind);

void traceRoundedRectangle(cairo_t* cr, Pair size, double radius);

/// Repeatable random numbers from a layer's `seed`.
class Dice {
public:
    explicit Dice(const Statement& layer) : state_(layer.number("seed", 1) * 7919) {}
    double between(double low, double high);

private:
    int64_t state_;
};

}  // namespace bake
