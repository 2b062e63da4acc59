/*
 * Builds the whole theme as one value: the grid, the scenery, the symbol effects, the rules of the
 * free spins and the arrow game, and the big win. Styles that recur are first made by small local
 * helpers, then adjusted, and finally copied into the returned Theme. Nothing is drawn or played
 * here; Machine hands the result to its base class and adds the behaviour that data cannot
 * express. Several entries depend on that class, since it edits the reply fields which the
 * triggers name and fills in parts of the pop-ups.
 */
#include "app/theme1022/Descriptor.h"

namespace glim::theme1022 {

// Machine calls this while its base class is being constructed, before its own members exist, so
// nothing here may rely on a Machine. Positions are worked out from the screen's size at the
// moment of the call and do not follow a later change.
Theme describe() {
    const Vec2 center = screenCenter();
    // Takes x as an offset from the screen's centre, not as a screen position. The two pads stand
    // at -385 and 480 because the reels are not centred: the grid begins 364 left of the centre
    // and its five columns of 167 end 471 right of it.
    const auto pad = [&](double x, std::string image, double numberX) {
        return LinePad{.position = center + Vec2{x, 15},
                       .lines = 50,
                       .image = std::move(image),
                       .numberOffset = {numberX, -10},
                       .textScale = 0.8,
                       .depth = SlotZorder::fgframe + 14};
    };
    // One pattern for symbols 102210 to 102212 and the wild; the braces hold the place of the part
    // that differs between their animations.
    const Animation symbol{"1022_{}_anim", "1022_{}_anim_hit"};
    // Each call returns a style of its own, so the settings made below for the free spins' end do
    // not reach the arrow game's end, or the other way round. What both must share belongs in
    // here.
    const auto endPopup = [](std::string layout) {
        PopupStyle style =
            popupStyle(std::move(layout), {"1022_ui_btn_collect", "1022_ui_btn_close"}, "totalWin", 290);
        style.beneath = Beneath::shut;
        return style;
    };
    // The free spins' pop-ups stand among the machine's layers, under the controls.
    // The start screens stand over the theme's veil at its own opacity, the end screens over it at 200.
    PopupStyle freeEnd = endPopup("1022_FinalFreeSpin");
    freeEnd.onMachine = true;
    freeEnd.backdrop = 200;
    // The arrow game's result lies where its opener puts it: the targets, or the machine after a big win.
    PopupStyle bonusEnd = endPopup("1022_FinalBonus");
    // Machine::fillBonusEnd() looks up the labels baseWin and bet in this pop-up, so its layout
    // must keep both names.
    bonusEnd.depth = 99;
    bonusEnd.depthAfterBigWin = 16;
    bonusEnd.backdrop = 200;

    // Designated initialisers must follow the order in which the fields are declared. Five columns
    // of 167 make 835 and four rows of 121 make 484, which just fits the clip of 844 by 486, so a
    // larger cell needs a larger clip. On a paid spin Machine::readReply() zeroes scatterNum
    // unless the meter awards something, and drops bonusGameWay while a chain goes on; the two
    // triggers name these very fields. The bonus symbol has no entry among the win effects, as its
    // dance is given by the bonus trigger's celebration. The free spins' start layout must keep
    // the sprite freeSpinNum, which Machine::fillFreeSpinStart() sets.
    return {
        .id = 1022,
        .sheet = "theme1022.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 364, 90},
                 .cell = {167, 121},
                 .clip = {844, 486}},
        .symbols = {.Color_Max = 102212},
        .scenery =
            {
                {"1022_sence.jpg", center, SlotZorder::bg},
                {"1022_sence_down_down.jpg", {center.x + 56, 85}, SlotZorder::fgframe, {0.5, 0}},
                {"1022_sence_down.png", {center.x - 405, 65}, SlotZorder::fgframe + 2, {0, 0}},
                {"1022_sence_up.png", {center.x, 0}, SlotZorder::fgframe + 15, {0.5, 0}},
                {.image = "1022_name.png",
                 .position = {center.x + 54, 626},
                 .depth = SlotZorder::fgframe + 3,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-385, "1022_number_line_left.png", -8), pad(480, "1022_number_line_right.png", 10)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .glow = {"1022_anim_BONUS_three", "1022_anim_BONUS_three"},
                         .hintsInAutoSpin = false},
        .wins = {.cyclePeriod = 2.4s,
                 .effectDelay = 0.5s,
                 .frame = {"1022_public_anim", "1022_public_anim_hit"},
                 .effects =
                     {
                         {.first = 102201, .last = 102209, .frame = true, .pulse = true},
                         {.first = 102210, .last = 102212, .animation = symbol},
                         {.first = WildId, .animation = symbol},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::never,
                   .nextAutoSpin = {1.5s, 0.2s},
                   .beforeFreeSpinBigWin = {0s}},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .bigWin = TriggerBigWin::shownFirst,
                                  .locksButtons = ButtonLock::asDanceBegins(),
                                  .piles = Trigger::Piles::left},
                      .source = FreeSpinRules::Source::oneAtATime,
                      .record = FreeSpinRules::Record::balance,
                      .bigWinScore = FreeSpinRules::BigWinScore::lastSpin,
                      .endsQuietlyWithoutWin = true,
                      // Its award marks the free spins as under way before the spin's result is shown.
                      .triggerShownAsFreeSpin = true,
                      .panelOut = FreeSpinRules::PanelOut::atCollection,
                      .start = {.layout = "1022_StartFreeSpin",
                                .buttons = {"1022_ui_btn_play"},
                                .onMachine = true,
                                .beneath = Beneath::shut,
                                .backdrop = PopupStyle::opaqueBackdrop},
                      .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              // On the middle columns, each bonus symbol sounding as it begins to dance;
                              // the coins that the spin piled fly off, the piles gone at once.
                              .celebration = {.symbol = BonusId,
                                              .animation = {"1022_162201_anim", "1022_162201_anim_hit"},
                                              .columns = {2, 3, 4},
                                              .sound = "bonus",
                                              .soundAfter = {0, 2, 3},
                                              .openingPerSymbol = true,
                                              .lingers = false,
                                              .hidesLines = true},
                              .locksButtons = ButtonLock::never(),
                              .piles = Trigger::Piles::go},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .musicLastsUntilFreeSpins = true,
                  .silencesLines = true,
                  .linesAfter = BonusRules::LinesAfter::inTheirTurns,
                  .start = {.layout = "1022_StartBonus",
                            .buttons = {"1022_ui_btn_play"},
                            .depth = SlotZorder::bigWinDepth,
                            .beneath = Beneath::shut,
                            .shownWithReply = "btn",
                            .backdrop = PopupStyle::opaqueBackdrop},
                  .end = bonusEnd},
        .bigWin = {.animation = "1022_bigwin_word",
                   .big = {.loop = "1022_bigwin_word_anim"},
                   .mega = {.loop = "1022_megawin_word_anim"},
                   .afterBonus = BigWinStyle::Stand{.onScene = true,
                                                    .depth = SlotZorder::freeSpinDepth},  // the arrows'
                   .backdropOpacity = 200,
                   .digits = {"1022_number_3.png", {29, 46}},
                   .scorePlace = {1, 1 - 70 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 10,
                   .scoreScale = 1.5,
                   .jumpScale = 3.5,
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::withTitle,
                   .pilesBeforeFreeSpins = false,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1022
