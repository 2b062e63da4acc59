// One of the time bonus's three wheels, placed by its centre.
#pragma once

#include <array>

#include "platform/ui/Layout.h"

namespace glim {

class FB_Solo_Wheel : public Layout {
public:
    // Clockwise from the pointer.
    using Leaves = std::array<Coins, 8>;

    FB_Solo_Wheel(int wheel_idx, const Leaves& leaves);

    // Comes to rest on the first leaf that holds the value, or on leaf 1 if none does, and shows the value.
    Task startWheelGame(Coins winnum, Seconds delay);

private:
    Leaves leaves_;
};

}  // namespace glim
