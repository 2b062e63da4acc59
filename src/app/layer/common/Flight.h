// A reward that flies along a curve to its counter: a coin, or a star of experience.
#pragma once

#include "platform/scene/Sprite.h"

namespace glim {

constexpr std::string_view flyingCoinImage = "icon_gold_min.png";

struct Flight {
    Vec2 from;
    Vec2 control1;
    Vec2 control2;
    Vec2 to;

    // The usual way up from the bottom of the screen: out to the left, then in from below.
    static Flight swingingLeft(Vec2 from, Vec2 to) {
        return {from, from - Vec2{200, 0}, to - Vec2{200, 170}, to};
    }
};

// The picture shows after the delay, takes 1 s and one turn for the way, and is removed on arrival.
void fly(Node& parent, int depth, std::string_view image, const Flight& flight, Seconds delay);

}  // namespace glim
