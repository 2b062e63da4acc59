// The manor family: the manor's machine and the three others of five reels of four that win and hand on their
// features as it does, the temple's, the valley's and the bazaar's. Their anticipation, the triggers of their
// free spins and bonus games and the names of their big win are one design, told here once. Two pairs of them
// also share their pop-ups: the manor's and the valley's are named after the theme and the feature, the
// temple's and the bazaar's after the screen. A member's descriptor takes them by its prefix and states only
// what is its own.
#pragma once

#include "app/machine/Theme.h"

namespace glim::manor {

class Family {
public:
    explicit Family(std::string prefix) : prefix_(std::move(prefix)) {}

    // The bonus symbol is watched for on columns 2 to 4, the scatters on columns 1, 3 and 5.
    AnticipationStyle anticipation(Animation glow, AnticipationStyle::InFreeSpins inFreeSpins) const;
    // The glow over a column: "_column_effect" looping "_column_effect_loop".
    Animation columnGlow(Vec2 offset = {}) const;

    // Won by the scatters, whose celebration leaves the lines on show; an auto spin is used up at their end,
    // and the last one leaves the count at 0 until their total is collected unless they end in a big win.
    Trigger freeSpinTrigger(Celebration celebration, ButtonLock lock) const;
    // Won as `by` says, whose celebration hides the lines and goes as it ends, `piles` being the coin piles'
    // fate as it begins; an auto spin is used up as it is won, and the last one leaves the count at 0 until
    // the prize is collected.
    Trigger bonusTrigger(Trigger::By by, TriggerBigWin bigWin, Celebration celebration, ButtonLock lock,
                         Trigger::Piles piles) const;

    // The titles of "_bigwin_anim", looping "_bigwin_anim" and "_megawin_anim" with `loop` after them; the
    // show turns the lobby's buttons off as `locks` says.
    BigWinStyle bigWin(std::string_view loop, DigitAtlas digits, BigWinStyle::LocksButtons locks) const;

    // The manor's and the valley's. The next spin 1.5 s after one with lines and 0.5 s after one without, the
    // end pop-up at once after the last free spin.
    Pauses pauses() const;
    // The start pop-up "_StartFreeSpin" with its button "_ui_btn_play", the end pop-up "_FinalFreeSpin" with
    // "_ui_btn_collect" and "_ui_btn_close"; the panel comes up as they are won. Both are modal.
    FreeSpinRules freeSpins(Trigger trigger, std::string startAmount, std::string endAmount) const;
    // Asked for as the start pop-up "_StartBonus" opens, which shows `playButton` at `shownWithReply` once
    // the reply is in; the lines come back in their turns afterwards. The end pop-up "_FinalBonus" shows the
    // total in "bonusWin", the prize before the bet multiplier in `baseLabel` and the multiplier in "bet",
    // all with thousands separators, its countdown 290 below the screen's centre. Both are plain layers: what
    // is on beneath them still answers.
    BonusRules bonus(Trigger trigger, std::string playButton, std::string shownWithReply,
                     std::string baseLabel) const;

    // The temple's and the bazaar's: the layout "theme" + prefix + "_" + `name`. A start pop-up has the one
    // button "start_btn" and its countdown 275 below the screen's centre, an end one 290. Both are modal.
    PopupStyle start(std::string_view name, std::string amount = {}) const;
    PopupStyle end(std::string_view name, std::string amount,
                   std::vector<std::string> buttons = {"collect_btn", "close_btn"}) const;

private:
    std::string named(std::string_view rest) const { return prefix_ + std::string(rest); }

    std::string prefix_;
};

}  // namespace glim::manor
