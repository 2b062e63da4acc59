// The paytable: a theme's pages of pays and rules, turned in a ring.
#pragma once

#include <vector>

#include "app/layer/common/BaseLayer.h"

namespace glim {

class PlayTableLayer : public Window {
public:
    explicit PlayTableLayer(int themeId);

    void backToGame();
    void onPrevious() { turn(Direction::previous); }
    void onNext() { turn(Direction::next); }

private:
    enum class Direction { previous = -1, next = 1 };

    void turn(Direction direction);
    Task slide(Direction direction);
    void carryPageRound(Direction direction);
    void placeMarker();

    Node& strip_;
    std::vector<Node*> pages_;  // as they now lie, left to right
    int current_ = 0;
    Task sliding_;
};

}  // namespace glim
