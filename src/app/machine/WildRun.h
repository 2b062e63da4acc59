// Wilds laid one by one on reels that are held turning: by a gun, a cannon, a dart.
#pragma once

#include <functional>
#include <vector>

#include "platform/reels/Board.h"
#include "platform/scene/Node.h"

namespace glim {

struct WildRun {
    std::vector<Cell> targets;
    Seconds lead{};      // before the first shot
    Seconds interval{};  // between shots
    std::function<void(Cell)> shoot;
};

// Ends with the last shot, or at once when there are no targets.
Task layWilds(Node& machine, WildRun run);

// What a wild does when it has just been laid.
void flashRed(Node& wild);

}  // namespace glim
