// The number that counts down on a pop-up and then presses its default button, so that no pop-up holds up
// play. Removing it, or its pop-up, stops it.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Label.h"

namespace glim {

class PopupCountdown : public TtfLabel {
public:
    // It stands `changey` below and `changex` to the left of the screen's centre. The action runs once,
    // 1.5 s after the number has reached 0.
    PopupCountdown(std::function<void()> action, double changey, double changex = 0, int seconds = 5);

    // From 0 on it presses again every second, for as long as its pop-up stays.
    void keepPressing() { keepsPressing_ = true; }

    // Where the countdowns on show stand, for what must stay in sight beside them.
    static std::vector<Rect> shownBoxes();

private:
    Task count(int seconds, std::function<void()> action);

    bool keepsPressing_ = false;
};

// Puts a countdown above everything else on the pop-up.
PopupCountdown& addCountdown(Node& popup, std::function<void()> action, double changey, double changex = 0,
                             int seconds = 5);

}  // namespace glim
