/*
 * Builds the style records from which a grove machine takes its pauses, pop-ups, free spins, bonus
 * game and big win. The family holds a prefix and a countdown flag, and its const methods return
 * fresh values without touching that state. Pop-ups are made by `start` or `end`, which both pass
 * through `counting`; the caller then hands them to the free-spin or bonus rules. Those rules set
 * some celebration flags themselves, whatever the caller had in them.
 */
#include "app/machine/families/GroveFamily.h"

namespace glim::grove {

// The numbers in `soundAfter` are loops already done: 0, 1 and 2 sound the scatter at the start of
// the first, second and third loop.
Celebration dance(CellId symbol, Animation animation, Seconds duck) {
    return {.symbol = symbol, .animation = std::move(animation), .soundAfter = {0, 1, 2}, .duck = duck};
}

// Works on its own copy of the style. An empty `countdownDrop` means no countdown, so the distance
// that `startPopup` or `endPopup` chose survives where the family counts down; `beneath` is shut
// in both cases.
PopupStyle Family::counting(PopupStyle style) const {
    if (!countsDown_) style.countdownDrop.reset();
    style.beneath = Beneath::shut;
    return style;
}

PopupStyle Family::start(std::string_view name, std::vector<std::string> buttons, std::string amount) const {
    return counting(startPopup(prefix_, name, std::move(buttons), std::move(amount)));
}

PopupStyle Family::end(std::string_view name, std::vector<std::string> buttons, std::string amount) const {
    return counting(endPopup(prefix_, name, std::move(buttons), std::move(amount)));
}

// In a pair the first time follows a spin with lines and the second one without: 1.1 s leaves the
// lines time to be seen, 0.1 s hardly pauses.
Pauses Family::pauses() const {
    return {.paidStop = Stop::leastSpinTime,
            .freeStop = Stop::leastSpinTime,
            .nextAutoSpin = {1.1s, 0.1s},
            .nextFreeSpin = {1.1s, 0.1s},
            .afterBigWin = 0.5s,
            .afterFreeSpins = 0.5s};
}

PopupStyle Family::freeSpinStart(std::string_view name, std::string button, std::string amount) const {
    PopupStyle style = start(name, {std::move(button)}, std::move(amount));
    style.plainDigits = true;
    return style;
}

// Going through `end` keeps the pop-up modal and subject to the family's countdown flag; the depth
// and the silence are then laid over that result.
PopupStyle Family::freeSpinEnd(std::string button, std::string amount) const {
    PopupStyle style = end("fsend", {std::move(button), "close_btn"}, std::move(amount));
    style.depth = SlotZorder::freeSpinDepth;
    style.silent = true;
    return style;
}

FreeSpinRules Family::freeSpins(Celebration celebration, Trigger::Piles piles, PopupStyle start,
                                PopupStyle end) const {
    // Both flags are overwritten before the celebration is moved into the trigger, so a caller
    // cannot make the scatters' dance hide the lines or go early.
    celebration.lingers = true;
    celebration.hidesLines = false;
    // With `atEnd` the count waits for the whole batch: one auto spin left still reads 1 during
    // the free spins and drops to 0 after them.
    return {.trigger = {.by = Trigger::By::scatterNum,
                        .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = ButtonLock::freedForDance(),
                        .piles = piles},
            .start = std::move(start),
            .end = std::move(end)};
}

PopupStyle Family::bonusEnd(std::string amount, std::string betLabel) const {
    PopupStyle style = end("mgend", {"collect_btn", "close_btn"}, std::move(amount));
    style.silent = true;
    // Has to come before the move below, which leaves `betLabel` unspecified. Without a multiplier
    // label the prize label stays unset too, so the pop-up shows the total alone.
    if (!betLabel.empty()) style.baseLabel = "score_label";
    style.betLabel = std::move(betLabel);
    return style;
}

BonusRules Family::bonus(Trigger::By by, Celebration celebration, ButtonLock lock, PopupStyle end,
                         Trigger::Piles piles, BonusRules::LinesAfter linesAfter) const {
    // The reverse of the free spins: the dance goes as it ends and the lines are hidden, to come
    // back as `linesAfter` says. The caller's own values for these two flags are lost.
    celebration.lingers = false;
    celebration.hidesLines = true;
    return {.trigger = {.by = by,
                        .bigWin = TriggerBigWin::shownFirst,
                        .autoSpins = {.atTrigger = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = lock,
                        .piles = piles},
            .hud = {.goes = BonusRules::Hud::Goes::never},
            .linesAfter = linesAfter,
            .end = std::move(end)};
}

BonusRules Family::bonusAskedAtStart(Trigger::By by, Celebration celebration, ButtonLock lock,
                                     PopupStyle end) const {
    // Shares the trigger with `bonus` and fixes the two choices that its callers otherwise make;
    // what follows adds the start pop-up and moves the request to it.
    BonusRules rules = bonus(by, std::move(celebration), lock, std::move(end), Trigger::Piles::sink,
                             BonusRules::LinesAfter::standStill);
    rules.request = BonusRules::Request::withStartPopup;
    rules.start = start("mgstart", {"play_btn"});
    rules.start.depth = SlotZorder::bigWinDepth;
    rules.start.shownWithReply = "btn_play";
    rules.start.beforeReply = PopupStyle::BeforeReply::buttonDisabled;
    rules.start.silent = true;
    return rules;
}

BigWinStyle Family::bigWin(std::string_view loop, DigitAtlas digits, double scoreDrop, Jump jump) const {
    const bool alsoAfterCount = jump == Jump::alsoAfterCount;
    // `scorePlace` is relative to the screen's centre, hence the division: a drop of 80 with the
    // centre at 320 gives 1 - 0.25 = 0.75, and a drop of 0 gives the centre itself. `loop` is
    // joined as it stands, so it must bring its own separator.
    BigWinStyle style{.animation = named("_bigwin_anim"),
                      .big = {.loop = named("_bigwin_anim") + std::string(loop)},
                      .mega = {.loop = named("_megawin_anim") + std::string(loop)},
                      .digits = std::move(digits),
                      .scorePlace = {1, 1 - scoreDrop / screenCenter().y},
                      .scoreDepth = SlotZorder::bigWinDepth + 1,
                      .jumpScale = alsoAfterCount ? 1.4 : 2,
                      .landingScale = alsoAfterCount ? 0.9 : 1.4,
                      .countTime = 3s,
                      .loops = 1,
                      .afterLoops = 2s,
                      .fadeOut = 0.3s,
                      .locksButtons = BigWinStyle::LocksButtons::never};
    // Stays unset for `Jump::afterLoop`, where the score leaves by `afterLoops` alone.
    if (alsoAfterCount) style.jumpAfterCount = 0.2s;
    return style;
}

}  // namespace glim::grove
