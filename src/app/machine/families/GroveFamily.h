// The grove family: the basket grove's machine and the three built as it is, the orbit station's, the sleigh
// bell night's and the orchard's. Their pauses, pop-ups, free spins, bonus hand-off and big win are one
// design, told here once; a member's descriptor takes them by its prefix and states only what is its own.
#pragma once

#include "app/machine/Theme.h"
#include "app/machine/kits/ScriptedPick.h"

namespace glim::grove {

// An item of their bonus games that takes its own touches is picked by a touch that begins on it, wherever
// the finger lifts; a touch that begins off the items picks nothing.
inline constexpr ScriptedPick::Release ownTouches = ScriptedPick::Release::anywhere;

// Three loops of the symbols' movement, the scatter sound as each begins, the music ducked for `duck`.
Celebration dance(CellId symbol, Animation animation, Seconds duck = 2s);

class Family {
public:
    // Pop-ups that count down show the countdown 275 below the screen's centre on a start pop-up and 290 on
    // an end one; without `countsDown`, each waits for its button.
    explicit Family(std::string prefix, bool countsDown = true)
        : prefix_(std::move(prefix)), countsDown_(countsDown) {}

    // The layout "theme" + prefix + "_" + `name`. Every pop-up of the grove is modal.
    PopupStyle start(std::string_view name, std::vector<std::string> buttons, std::string amount = {}) const;
    PopupStyle end(std::string_view name, std::vector<std::string> buttons, std::string amount) const;

    // The stop button once every column has turned a whole window; the next spin 1.1 s after one with lines,
    // and the next auto spin 0.5 s after a big win or the free spins.
    Pauses pauses() const;

    // The count won, in plain digits, pressed with `button`.
    PopupStyle freeSpinStart(std::string_view name, std::string button, std::string amount) const;
    // The batch's total over the free-spin panel; `button` or "close_btn" collects it, without a sound.
    PopupStyle freeSpinEnd(std::string button, std::string amount) const;

    // Won by the scatters, whose dance lingers over the lines until the next spin, `piles` being the coin
    // piles' fate and the lobby's buttons coming on as it begins; an auto spin is used up at their end, the
    // last leaving the count at 0 unless they end in a big win.
    FreeSpinRules freeSpins(Celebration celebration, Trigger::Piles piles, PopupStyle start,
                            PopupStyle end) const;

    // The game's result, "collect_btn" or "close_btn" collecting it without a sound; `amount` shows the total
    // and, with a `betLabel`, "score_label" the prize before the bet multiplier and `betLabel` the
    // multiplier.
    PopupStyle bonusEnd(std::string amount, std::string betLabel = {}) const;

    // Won as `by` says, after the same spin's big win, the dance hiding the spin's lines, doing to the
    // lobby's buttons what `lock` says and `piles` being the coin piles' fate as it begins; an auto spin is
    // used up as it is won. The play scene's controls stay, and the spin's lines come back after the game as
    // `linesAfter` says.
    BonusRules bonus(Trigger::By by, Celebration celebration, ButtonLock lock, PopupStyle end,
                     Trigger::Piles piles, BonusRules::LinesAfter linesAfter) const;
    // The same, asked for by a start screen over the big win whose play button stands disabled until the
    // reply is in; the coin piles sink as the dance begins, and the lines stand still after the game.
    BonusRules bonusAskedAtStart(Trigger::By by, Celebration celebration, ButtonLock lock,
                                 PopupStyle end) const;

    // How the score leaves for the win box: 2 s after the title's first loop, growing to 2 and landing
    // at 1.4; or also 0.2 s after its count-up has shown the win, growing to 1.4 and landing at 0.9.
    enum class Jump { afterLoop, alsoAfterCount };

    // The theme's big-win animation, its titles looping "_bigwin_anim" and "_megawin_anim" with `loop` after
    // them; the score counts up for 3 s, `scoreDrop` below the screen's centre, and the show fades over 0.3
    // s.
    BigWinStyle bigWin(std::string_view loop, DigitAtlas digits, double scoreDrop, Jump jump) const;

private:
    std::string named(std::string_view rest) const { return prefix_ + std::string(rest); }
    // Without its countdown where the family's pop-ups wait for their buttons.
    PopupStyle counting(PopupStyle style) const;

    std::string prefix_;
    bool countsDown_;
};

}  // namespace glim::grove
