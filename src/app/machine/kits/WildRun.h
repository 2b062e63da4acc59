// Wilds laid one by one on reels that are held turning: by a gun, a cannon, a dart, an angel.
#pragma once

#include <functional>
#include <vector>

#include "platform/reels/SlotReelWidget.h"

namespace glim {

struct WildRun {
    std::vector<Cell> targets;
    Seconds lead{};      // before the first shot
    Seconds interval{};  // between shots
    std::function<void(Cell)> shoot;
    // Where each wild comes so long after its shot. One that is still due when these reels come to rest is
    // dropped: the board has been paid by then, and the wild would stand on it until the next spin ends.
    Seconds landing{};
    std::function<void(Cell)> land;
    SlotReelWidget* reels = nullptr;
};

// Ends with the last shot, or at once when there are no targets.
Task layWilds(Node& machine, WildRun run);

// What a wild does when it has just been laid.
void flashRed(Node& wild);

}  // namespace glim
