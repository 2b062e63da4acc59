/*
 * Writes eight values on the leaves of a wheel, and later spins it to the leaf of a result that
 * the caller already knows.
 */
#include "app/layer/lobby/FB_Solo_Wheel.h"

#include <fmt/format.h>

#include "app/layer/common/Wheel.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

FB_Solo_Wheel::FB_Solo_Wheel(int wheel_idx, const Leaves& leaves) : Layout("turntable"), leaves_(leaves) {
    play("default");
    sprite("num_label").setImage(fmt::format("turntable_number_{}.png", wheel_idx));
    for (int leaf = 1; const Coins value : leaves) {
        // Puts one digit on each line, so 625 reads downwards, at scale 0.5.
        const std::string stacked = fmt::format("{}", fmt::join(std::to_string(value), "\n"));
        // A lone digit has the leaf to itself.
        label(fmt::format("label{}", leaf++))
            .setText(stacked)
            .setScale(value < 10     ? 1
                      : value < 1000 ? 0.5
                                     : 0.4);
    }
}

Task FB_Solo_Wheel::startWheelGame(Coins winnum, Seconds delay) {
    const int count = static_cast<int>(leaves_.size());
    // When no leaf matches, the index is 8, and 8 % 8 + 1 gives leaf 1; a match at index 3 gives
    // leaf 4.
    const int leaf = static_cast<int>(std::ranges::find(leaves_, winnum) - leaves_.begin()) % count + 1;
    co_await wait(delay);
    co_await spinWheel(node("wheel_layer"), {.targetangle = wheelRestAngle(leaf, count)});
    play("turntable light");
    // Shows the value passed in, whatever leaf the wheel rests on.
    label("win_label").setText(NumFormatTool::getResultNum(winnum));
}

}  // namespace glim
