// The column left of the reels that the moon stones charge: a bar that fills from the bottom, its count, and
// the pool that the charge is worth. It changes only when stones land, and empties on screen after the hunt.
#pragma once

#include "platform/ui/Layout.h"

namespace glim::theme1025 {

constexpr int fullPower = 50;

class PowerColumn {
public:
    explicit PowerColumn(Node& machine);

    void charge(int engNum, Coins betPool);
    // Only what it shows: the next stones bring the server's figures again.
    void showEmpty();

    // Its pieces that go with the scenery while the board is hidden.
    Node& backdrop() const { return backdrop_; }
    Node& front() const { return front_; }

private:
    Sprite& backdrop_;
    Sprite& front_;
    Label& label_;
    Armature& powerEff_;
    ProgressBar& progress_;
    Label& betpoolLable_;
};

}  // namespace glim::theme1025
