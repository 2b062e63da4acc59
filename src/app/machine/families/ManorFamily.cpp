/*
 * Turns a theme's prefix into the anticipation, triggers, pop-ups, pauses and big win of a manor
 * machine. A trigger is built first, by `freeSpinTrigger` or `bonusTrigger`, and the caller passes
 * it on to `freeSpins` or `bonus`, or uses it with pop-ups from `start` and `end`. The prefix is
 * the family's whole state, and the methods only read it.
 */
#include "app/machine/families/ManorFamily.h"

namespace glim::manor {

// The two checks cover different columns, so a column can matter to one symbol and not the other:
// column 1 counts for the scatters alone, column 3 for both.
AnticipationStyle Family::anticipation(Animation glow, AnticipationStyle::InFreeSpins inFreeSpins) const {
    return {.bonus = CheckType::columns2To4,
            .scatter = CheckType::columns135,
            .glow = std::move(glow),
            .inFreeSpins = inFreeSpins};
}

// The first name is the armature and the second its looping movement; both carry the prefix, so
// each theme brings its own glow.
Animation Family::columnGlow(Vec2 offset) const {
    return {named("_column_effect"), named("_column_effect_loop"), offset};
}

Trigger Family::freeSpinTrigger(Celebration celebration, ButtonLock lock) const {
    // Overrides the caller, while `lingers` keeps the value that came in; `bonusTrigger` fixes
    // both.
    celebration.hidesLines = false;
    return {.by = Trigger::By::scatterNum,
            .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
            .celebration = std::move(celebration),
            .locksButtons = lock,
            .piles = Trigger::Piles::left};
}

// Using the auto spin up `atTrigger` means the count falls before the game is played: 3 left read
// 2 during it, where free spins would still show 3 until their end.
Trigger Family::bonusTrigger(Trigger::By by, TriggerBigWin bigWin, Celebration celebration, ButtonLock lock,
                             Trigger::Piles piles) const {
    celebration.lingers = false;
    celebration.hidesLines = true;
    return {.by = by,
            .bigWin = bigWin,
            .autoSpins = {.atTrigger = true, .restsAtZero = true},
            .celebration = std::move(celebration),
            .locksButtons = lock,
            .piles = piles};
}

// Fields not named here keep the defaults of `BigWinStyle`, so a change to those defaults reaches
// these machines. With "_loop" as `loop`, the big title loops "_bigwin_anim_loop" after the
// prefix.
BigWinStyle Family::bigWin(std::string_view loop, DigitAtlas digits, BigWinStyle::LocksButtons locks) const {
    return {.animation = named("_bigwin_anim"),
            .big = {.loop = named("_bigwin_anim") + std::string(loop)},
            .mega = {.loop = named("_megawin_anim") + std::string(loop)},
            .digits = std::move(digits),
            .locksButtons = locks};
}

Pauses Family::pauses() const {
    return {.nextAutoSpin = {1.5s, 0.5s}, .nextFreeSpin = {1.5s, 0.5s}, .beforeFreeSpinEnd = 0s};
}

// Layouts and buttons get the prefix here, but `startAmount` and `endAmount` are used as given, so
// the caller passes whole label names. These layouts do not follow the "theme" naming of `start`
// and `end`.
FreeSpinRules Family::freeSpins(Trigger trigger, std::string startAmount, std::string endAmount) const {
    return {.trigger = std::move(trigger),
            .panelIn = FreeSpinRules::PanelIn::atTrigger,
            .start = {.layout = named("_StartFreeSpin"),
                      .buttons = {named("_ui_btn_play")},
                      .amountLabel = std::move(startAmount),
                      .beneath = Beneath::shut},
            .end = {.layout = named("_FinalFreeSpin"),
                    .buttons = {named("_ui_btn_collect"), named("_ui_btn_close")},
                    .amountLabel = std::move(endAmount),
                    .beneath = Beneath::shut}};
}

// `playButton`, `shownWithReply` and `baseLabel` are likewise taken whole. As the request goes out
// with the start pop-up, the button that leads on is held back until the reply is there to be
// played.
BonusRules Family::bonus(Trigger trigger, std::string playButton, std::string shownWithReply,
                         std::string baseLabel) const {
    return {.trigger = std::move(trigger),
            .request = BonusRules::Request::withStartPopup,
            .linesAfter = BonusRules::LinesAfter::inTheirTurns,
            .start = {.layout = named("_StartBonus"),
                      .buttons = {std::move(playButton)},
                      .beneath = Beneath::live,
                      .shownWithReply = std::move(shownWithReply)},
            .end = {.layout = named("_FinalBonus"),
                    .buttons = {named("_ui_btn_collect"), named("_ui_btn_close")},
                    .amountLabel = "bonusWin",
                    .countdownDrop = 290,
                    .depth = 99,
                    .beneath = Beneath::live,
                    .baseLabel = std::move(baseLabel),
                    .betLabel = "bet",
                    .groupedBet = true}};
}

// `startPopup` supplies the layout's name and the countdown; the one thing changed afterwards is
// `beneath`, which makes the pop-up modal.
PopupStyle Family::start(std::string_view name, std::string amount) const {
    PopupStyle style = startPopup(prefix_, name, {"start_btn"}, std::move(amount));
    style.beneath = Beneath::shut;
    return style;
}

// The button list replaces the default pair rather than adding to it, so a caller that names its
// own must include all it wants.
PopupStyle Family::end(std::string_view name, std::string amount, std::vector<std::string> buttons) const {
    PopupStyle style = endPopup(prefix_, name, std::move(buttons), std::move(amount));
    style.beneath = Beneath::shut;
    return style;
}

}  // namespace glim::manor
