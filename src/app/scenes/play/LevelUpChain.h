// What a new level brings, in turn: its window, the coin piles, perhaps the rating question and a new theme.
#pragma once

#include <set>

#include "app/machine/MachineHost.h"

namespace glim {

class LevelUpChain : public Component {
public:
    LevelUpChain(MachineHost& scene, std::function<void(int themeId)> gotoNewLevel);

    // Only the themes that are locked on entering are announced.
    void checkLockedThemes(int level);
    const std::set<int>& lockedThemes() const { return lockedThemes_; }

    // It starts once the bar has reached the level and the win is counted.
    Task run(LevelUp levelUp);

private:
    Node& openWindow(LevelUp levelUp);
    Task checkRateApp();
    Task checkUnlockTheme(int level);

    MachineHost& scene_;
    std::function<void(int)> gotoNewLevel_;
    std::set<int> lockedThemes_;
};

}  // namespace glim
