// What any layer can have done to it once it is drawn: bevel, gloss, rim, outline, shadow and the like.
#pragma once

#include "tools/bake/base/Recipe.h"
#include "tools/bake/picture/Image.h"

namespace bake {

class Effects {
public:
    /// `scale` is the number of pixels to a point of the layer.
    Effects(const Statement& layer, double scale);

    bool any() const;
    /// How far the effects may reach beyond the layer's own ink, in pixels.
    int margin() const;
    void apply(const Image& image) const;

private:
    void shadeInside(const Image& image) const;
    void surround(const Image& image) const;

    const Statement& layer_;
    double inner_, bevel_, rim_, outline_, extrude_, blur_, glow_, gloss_;
    double shadowDrop_ = 0, shadowBlur_ = 0;
};

}  // namespace bake
