// The fairy family: the glade's machine and the three built as it is, the hollow's, the lantern street's and
// the mine's. Their dances, free spins, wheel game and big win are one design, told here once; a member's
// descriptor takes them by its prefix and states only what is its own.
#pragma once

#include "app/machine/Theme.h"

namespace glim::fairy {

// Three loops of the symbols' movement, the theme's scatter sound as each begins, the music ducked for 2 s;
// `opening` as the celebration's. The dancers go as the third loop ends.
Celebration dance(CellId symbol, Animation animation, std::vector<Seconds> opening = {});

// A symbol's own animation, from the file named after it, in a frame; its cell is hidden for so long.
WinEffect pictured(CellId id, std::string movement, Seconds hideCell, Vec2 offset = {});

class Family {
public:
    explicit Family(std::string prefix) : prefix_(std::move(prefix)) {}

    // The count in plain digits, the countdown 275 below the screen's centre. Like the wheel's screens, the
    // free spins' pop-ups stand over the theme's black backdrop at its own opacity, and are modal.
    PopupStyle freeSpinStart() const;
    // The batch's total; the countdown 290 below the centre.
    PopupStyle freeSpinEnd() const;

    // Won as `by` says, after their dance, which does to the lobby's buttons what `lock` says and leaves the
    // spin's lines and banner be; the panel comes up as they are won, and an auto spin is used up at their
    // end or at the end of their big win.
    FreeSpinRules freeSpins(Trigger::By by, Celebration celebration, ButtonLock lock) const;

    // The wheel game, won by the bonus symbol in place of the same spin's big win, with the play scene's
    // controls staying and the lobby's buttons going off as the dance begins; the dance hides the spin's
    // lines and banner, and `piles` are the coin piles' fate as it begins. After the game the lines come back
    // in their turns. Its end pop-up shows the prize and the bet multiplier before the total; it and the
    // start pop-up are modal, as the wheel is.
    struct WheelScreens {
        int startDepth = 100;
        int endDepth;
        bool betFromTotal = false;
    };
    BonusRules wheel(Celebration celebration, Trigger::Piles piles, WheelScreens screens) const;

    // The theme's animation over a backdrop at 200 of 255, the lobby's buttons off from its start; the score
    // stands `scoreDrop` below the screen's centre and jumps to the win box after 2 s.
    BigWinStyle bigWin(std::string bigLoop, std::string megaLoop, DigitAtlas digits, double scoreDrop) const;

private:
    std::string named(std::string_view rest) const { return prefix_ + std::string(rest); }

    std::string prefix_;
};

}  // namespace glim::fairy
