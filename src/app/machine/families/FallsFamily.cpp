/*
 * Fills in the settings that this family's machines share for pop-ups, pauses, free spins, the
 * bonus game and the big win. The pop-up builders start from the common start and end styles and
 * pass them through one step that adds the family's slide, sound and closed background. The bonus
 * builds its own two pop-ups that way, while the free spins take theirs ready-made from the
 * caller.
 */
#include "app/machine/families/FallsFamily.h"

namespace glim::falls {

// Works on its own copy and replaces these three fields whatever the style held; the others come
// through as they were.
PopupStyle Family::sliding(PopupStyle style) const {
    style.slidingNode = slidingNode_;
    style.sound = sound_;
    style.beneath = Beneath::shut;
    return style;
}

PopupStyle Family::start(std::string_view name, std::vector<std::string> buttons, std::string amount) const {
    return sliding(startPopup(prefix_, name, std::move(buttons), std::move(amount)));
}

PopupStyle Family::end(std::string_view name, std::vector<std::string> buttons, std::string amount) const {
    return sliding(endPopup(prefix_, name, std::move(buttons), std::move(amount)));
}

Pauses Family::pauses() const {
    return {.nextAutoSpin = {1.1s, 0.1s},
            .nextFreeSpin = {1.1s, 0.1s},
            .beforeFreeSpinEnd = 1.5s,
            .afterBonus = 2s,
            .afterBigWin = 0.5s};
}

FreeSpinRules Family::freeSpins(Celebration celebration, PopupStyle start, PopupStyle end) const {
    // The free spins' pop-ups are used as given, so they slide only if the caller built them with
    // start and end.
    celebration.hidesLines = false;
    return {.trigger = {.by = Trigger::By::scatterNum,
                        .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = ButtonLock::freedForDance(),
                        .piles = Trigger::Piles::left},
            .start = std::move(start),
            .end = std::move(end)};
}

BonusRules Family::bonus(Celebration celebration, std::string betLabel) const {
    // Both fields override the caller's celebration, so setting them there has no effect.
    celebration.lingers = false;
    celebration.hidesLines = true;
    PopupStyle opening = start("ministart", {"start_btn"});
    // The depth and the extra labels are set on the finished style, since start and end take no
    // arguments for them.
    opening.depth = SlotZorder::bigWinDepth;
    PopupStyle closing = end("miniend", {"start_btn", "close_btn"}, "win_label");
    closing.baseLabel = "score_label";
    closing.betLabel = std::move(betLabel);
    return {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                        .bigWin = TriggerBigWin::shownFirst,
                        .autoSpins = {.atTrigger = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = ButtonLock::never(),
                        .piles = Trigger::Piles::sink},
            .flagOnEveryReply = true,
            .start = std::move(opening),
            .end = std::move(closing)};
}

BigWinStyle Family::bigWin(DigitAtlas digits, std::string_view loop, std::string_view disappear) const {
    const auto title = [&](std::string_view name) {
        const std::string animation = named(name);
        // The endings are added to the prefixed title name: with the prefix "falls" and the loop
        // "_loop", the big title loops "falls_bigwin_anim_loop". An empty `disappear` stays empty,
        // as joining it would give the bare title name as a movement.
        return BigWinStyle::Title{.loop = animation + std::string(loop),
                                  .disappear = disappear.empty() ? "" : animation + std::string(disappear)};
    };
    return {.animation = named("_bigwin_anim"),
            .big = title("_bigwin_anim"),
            .mega = title("_megawin_anim"),
            .digits = std::move(digits),
            .scoreDepth = 1,  // above the controls
            .locksButtons = BigWinStyle::LocksButtons::never};
}

}  // namespace glim::falls
