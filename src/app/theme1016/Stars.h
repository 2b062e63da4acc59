// Stars light up on some cells, and fly one by one to the experience bar. It lies above the HUD.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Layout.h"

namespace glim::theme1016 {

class Stars : public Node {
public:
    // It is told how many stars have arrived, at each arrival.
    explicit Stars(std::function<void(int)> onArrival) : onArrival_(std::move(onArrival)) {}

    // Ends when the last star has arrived.
    Task doStarExpEvent(std::vector<Vec2> points);

private:
    void genRandStar(Vec2 pos);
    Task flyToBar(Vec2 from);

    std::function<void(int)> onArrival_;
    int starcnt_ = 0;
    int startloopcnt_ = 0;  // the loops of all stars since the latest lit up
};

}  // namespace glim::theme1016
