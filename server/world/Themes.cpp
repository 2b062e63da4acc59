/*
 * Keeps the playable themes by id, and derives the level that opens each from its place in a fixed
 * order.
 */
#include "server/world/Themes.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

// Each level opens the next of these.
constexpr std::array unlockOrder{1003, 1002, 1001, 1007, 1010, 1016, 1022, 1006, 1018,
                                 1024, 1011, 1013, 1014, 1015, 1004, 1009, 1017, 1019,
                                 1021, 1025, 1012, 1020, 1023, 1026, 1005, 1008};
// 1026 - 1001 + 1 = 26 places, so a wider range needs more entries in the order.
static_assert(unlockOrder.size() == Themes::last - Themes::first + 1);

constexpr int unreachableLevel = 999;

}  // namespace

void Themes::add(PlayableTheme theme) {
    const int id = theme.id;
    playable_[id] = std::move(theme);
}

const PlayableTheme* Themes::find(int id) const {
    const auto found = playable_.find(id);
    return found == playable_.end() ? nullptr : &found->second;
}

std::vector<int> Themes::playable() const {
    std::vector<int> ids;
    for (const auto& [id, theme] : playable_) ids.push_back(id);
    return ids;
}

int Themes::openLevel(int id) const {
    // Asked before unlockAll_, so that unlocking everything still leaves a theme without a dealer
    // closed.
    if (!find(id)) return unreachableLevel;
    if (unlockAll_) return 1;
    // The place counts from 0: 1003 opens at level 1 and 1001 at level 3.
    return static_cast<int>(std::ranges::find(unlockOrder, id) - unlockOrder.begin()) + 1;
}

}  // namespace practice
