// The lobby's side of the two-hourly bonus: the countdown, the button, and crediting what was won.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class LevelScene;

class TimeBonus : public Component {
public:
    TimeBonus(LevelScene& lobby, Layout& layout, int leftSecond);

private:
    Task countDownTime(int freeBonusTimeLeft);
    void collectCoinsFromFreeBonus(Coins totalcoin);

    LevelScene& lobby_;
    Layout& layout_;
    Task countdown_;
};

}  // namespace glim
