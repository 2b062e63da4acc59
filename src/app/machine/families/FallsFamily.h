// The falls family: the falls' machine and the beach's, built as it is. Their pop-ups, free spins, bonus
// hand-off, pauses and big win are one design, told here once; a member's descriptor takes them by its prefix
// and states only what is its own.
#pragma once

#include "app/machine/Theme.h"

namespace glim::falls {

class Family {
public:
    // Pop-ups that rise from below name the node that rises and the theme effect heard as it does; without
    // them the pop-ups stand at once, with the button sound alone.
    explicit Family(std::string prefix, std::string slidingNode = {}, std::string sound = {})
        : prefix_(std::move(prefix)), slidingNode_(std::move(slidingNode)), sound_(std::move(sound)) {}

    // The layout "theme" + prefix + "_" + `name`; the countdown 275 below the screen's centre on a start
    // pop-up, 290 on an end one. Every pop-up of the falls is modal.
    PopupStyle start(std::string_view name, std::vector<std::string> buttons, std::string amount = {}) const;
    PopupStyle end(std::string_view name, std::vector<std::string> buttons, std::string amount) const;

    // The next spin 1.1 s after one with lines, the end pop-up 1.5 s after the last free spin, the next auto
    // spin 2 s after a bonus game and 0.5 s after a big win.
    Pauses pauses() const;

    // Won by the scatters, whose dance leaves the spin's lines and its five-of-a-kind banner as they are; an
    // auto spin is used up at their end, big win or not. The lobby's buttons come on as they dance.
    FreeSpinRules freeSpins(Celebration celebration, PopupStyle start, PopupStyle end) const;

    // Won by the bonus symbol, after the same spin's big win; every reply decides afresh, and an auto spin
    // is used up as it is won. The dance hides the lines, and the coin piles sink as it begins. The start
    // pop-up covers the big win; the end one shows the prize before the bet multiplier in "score_label",
    // the multiplier in `betLabel` and the total in "win_label".
    BonusRules bonus(Celebration celebration, std::string betLabel) const;

    // The theme's big-win animation, its titles looping "_bigwin_anim" and "_megawin_anim" with `loop` after
    // them and, with a `disappear`, going with it.
    BigWinStyle bigWin(DigitAtlas digits, std::string_view loop, std::string_view disappear = {}) const;

private:
    std::string named(std::string_view rest) const { return prefix_ + std::string(rest); }
    // With the node that rises and its sound, where the family's pop-ups rise.
    PopupStyle sliding(PopupStyle style) const;

    std::string prefix_;
    std::string slidingNode_;
    std::string sound_;
};

}  // namespace glim::falls
