// The column of eight segments beside the reels. It only shows what the server says; the top three stand for
// 3, 10 and 30 free spins.
#pragma once

#include <array>

#include "platform/core/Task.h"
#include "platform/scene/Sprite.h"

namespace glim::theme1022 {

// Its position is its bottom left corner.
class PowerMeter : public Node {
public:
    PowerMeter();

    // A flash on that segment, and then it and all beneath it light up.
    Task showPower(int power);
    void clear();

private:
    Node& flashes_;
    std::array<Sprite*, 8> powerImage_{};  // the lowest first
};

}  // namespace glim::theme1022
