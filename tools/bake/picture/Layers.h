// Draws a picture: a stack of layers around its centre, with y up.
#pragma once

#include "tools/bake/picture/Lettering.h"

namespace bake {

bool isLayer(const std::string& kind);

/// Draws the children of `picture`, whose `use` layers must have been resolved.
Image drawLayers(const Statement& picture, Pair size, const TextDefaults& text = {});

/// The size of a `picture NAME W,H` statement.
Pair pictureSize(const Statement& picture);

}  // namespace bake
