// Keyframes for the named nodes of a layout or a skeletal animation.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Units.h"
#include "platform/scene/Ease.h"

namespace glim {

class Node;

struct Timeline {
    enum class Property { x, y, rotation, scale, scaleX, scaleY, opacity, tint, visible, image };

    struct Key {
        Seconds time;
        double value = 0;  // also a colour as 0xRRGGBB, and visibility as 0 or 1
        std::string image;
        Ease ease = Ease::linear;
    };

    struct Track {
        std::string node;
        Property property;
        std::vector<Key> keys;

        void apply(Node& target, Seconds time) const;
    };

    // Throws JsonError.
    static Timeline parse(const Json& json);

    Seconds duration{};
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
};

// Reads "#rrggbb"; throws JsonError.
int parseColor(const Json& json);

}  // namespace glim
