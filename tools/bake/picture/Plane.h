// One number for each pixel (a coverage, a distance or a height), and the filters that effects are made of.
#pragma once

#include <vector>

#include "tools/bake/picture/Image.h"

namespace bake {

struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    /// One channel, from 0 to 1.
    static Plane of(const Image& image, uint8_t Pixel::*channel = &Pixel::a);

    template <class Function>
    Plane map(Function function) const {
        Plane result = *this;
        for (float& value : result.values) value = function(value);
        return result;
    }

    /// Close to a Gaussian blur that reaches `radius` pixels.
    Plane blurred(double radius) const;
    /// For a coverage: how far each pixel lies outside it, to a fraction of a pixel; -0.5 within.
    Plane distances() const;
    /// For a coverage: a surface to paint through.
    Surface mask() const;
};

}  // namespace bake
