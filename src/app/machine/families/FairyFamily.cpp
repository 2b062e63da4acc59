/*
 * Fills in the settings that the family's descriptors share: symbol effects, dances, pop-ups, free
 * spins, the wheel game and the big win. Nothing is played here; each function returns a
 * description by value. The class puts its prefix before layout, button and animation names, and
 * the feature rules combine the pop-ups with a celebration that the caller supplies, usually open
 * to the caller's choice except where the family fixes a field.
 */
#include "app/machine/families/FairyFamily.h"

#include <fmt/format.h>

namespace glim::fairy {

Celebration dance(CellId symbol, Animation animation, std::vector<Seconds> opening) {
    return {.symbol = symbol,
            .animation = std::move(animation),
            .loops = 3,
            .duck = 2s,
            .opening = std::move(opening),
            .lingers = false};
}

WinEffect pictured(CellId id, std::string movement, Seconds hideCell, Vec2 offset) {
    // The file name is complete here, "7_anim" for id 7, but the movement may still hold
    // placeholders, which the win lines fill with the id and the height in cells.
    return {.first = id,
            .animation = {fmt::format("{}_anim", id), std::move(movement), offset},
            .frame = true,
            .hideCell = hideCell};
}

PopupStyle Family::freeSpinStart() const {
    // The prefix is joined as it stands, so "glade" gives "glade_StartFreeSpin". The amount label
    // takes no prefix and has to be the same in each member's layout.
    return {.layout = named("_StartFreeSpin"),
            .buttons = {named("_ui_btn_play")},
            .amountLabel = "freeSpinCount",
            .beneath = Beneath::shut,
            .plainDigits = true,
            .backdrop = PopupStyle::opaqueBackdrop};
}

PopupStyle Family::freeSpinEnd() const {
    return {.layout = named("_FinalFreeSpin"),
            .buttons = {named("_ui_btn_collect"), named("_ui_btn_close")},
            .amountLabel = "totalWin",
            .countdownDrop = 290,
            .beneath = Beneath::shut,
            .backdrop = PopupStyle::opaqueBackdrop};
}

FreeSpinRules Family::freeSpins(Trigger::By by, Celebration celebration, ButtonLock lock) const {
    // Overwrites whatever the caller's celebration says about the lines; the wheel does the same
    // with the opposite value.
    celebration.hidesLines = false;
    return {.trigger = {.by = by,
                        .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = lock,
                        .piles = Trigger::Piles::left},
            .panelIn = FreeSpinRules::PanelIn::atTrigger,
            .start = freeSpinStart(),
            .end = freeSpinEnd()};
}

BonusRules Family::wheel(Celebration celebration, Trigger::Piles piles, WheelScreens screens) const {
    celebration.hidesLines = true;
    // Of the screens' fields only endDepth has no default, so a caller should state it: an
    // initialiser list that leaves it out makes it 0.
    return {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                        .bigWin = TriggerBigWin::cancelsFeature,
                        .autoSpins = {.atTrigger = true, .restsAtZero = true},
                        .celebration = std::move(celebration),
                        .locksButtons = ButtonLock::asDanceBegins(),
                        .piles = piles},
            .hud = {.goes = BonusRules::Hud::Goes::never},
            .linesAfter = BonusRules::LinesAfter::inTheirTurns,
            .start = {.layout = named("_StartBonus"),
                      .buttons = {named("_ui_btn_play")},
                      .depth = screens.startDepth,
                      .beneath = Beneath::shut,
                      .backdrop = PopupStyle::opaqueBackdrop},
            .end = {.layout = named("_FinalBonus"),
                    .buttons = {named("_ui_btn_collect"), named("_ui_btn_close")},
                    .amountLabel = "totalWin",
                    .countdownDrop = 290,
                    .depth = screens.endDepth,
                    .beneath = Beneath::shut,
                    .baseLabel = "baseWin",
                    .betLabel = "bet",
                    .groupedBet = true,
                    .betFromTotal = screens.betFromTotal,
                    .backdrop = PopupStyle::opaqueBackdrop}};
}

BigWinStyle Family::bigWin(std::string bigLoop, std::string megaLoop, DigitAtlas digits,
                           double scoreDrop) const {
    // The score's place is in multiples of the screen centre's coordinates, so the drop is turned
    // into a share of the centre's height: with the centre at 360, a drop of 90 gives 1 - 90 / 360
    // = 0.75, which is 270.
    return {.animation = named("_bigwin_anim"),
            .big = {.loop = std::move(bigLoop)},
            .mega = {.loop = std::move(megaLoop)},
            .backdropOpacity = 200,
            .digits = std::move(digits),
            .scorePlace = {1, 1 - scoreDrop / screenCenter().y},
            .hold = 2s,
            .locksButtons = BigWinStyle::LocksButtons::atOnce,
            .titleOffset = {0, 10}};
}

}  // namespace glim::fairy
