/*
 * Builds the theme's whole description as one value, from the board and its scenery to the free
 * spins and the big win; Machine's constructor hands it to SlotMachineLayer. Positions are worked
 * out from the screen's size at the time of the call, and a tablet gets a higher board than other
 * devices. The grid, the frame's background and the big win's clip all start from boardY, so a
 * change there moves them together.
 */
#include "app/theme1011/Descriptor.h"

#include "app/publicdata/Config.h"

namespace glim::theme1011 {

Theme describe() {
    const Vec2 center = screenCenter();
    const auto [width, height] = screenSize();
    const bool tablet = config().Device_Is_Ipad;
    const double boardY = tablet ? 106 : 86;  // the bottom of the window
    // 234 above the window's bottom: 320, or 340 on a tablet. Machine's constructor adds the same
    // 234 to the grid's origin to place the moving temple frame, so the two numbers must change
    // together or the frame leaves its background.
    const double frameY = boardY + 234;
    // Takes the pad's distance from the middle of the screen, negative for the left. Off a tablet
    // the pads stand 43 points above the centre.
    const auto pad = [&](double x) {
        return LinePad{.position = {center.x + x, tablet ? center.y : center.y + 43},
                       .lines = 40,
                       .plated = false,
                       .depth = SlotZorder::resultLineDepth,
                       .numberSize = 18};
    };
    // Shared by both ranges of ordinary symbols below. The {} in the movement's name stands for
    // the part that differs between symbols, while the wild's entry spells its name out.
    const Animation symbol{"1011_card_anim", "1011_{}_anim_active", {}};

    // Designated initialisers must follow the order in which the structs declare their fields.
    // Five columns of 160 fill the 800 of the clip, which is why the board starts 400 left of the
    // centre; four rows of 121 make 484, one point more than the clip's height. The big win is cut
    // from the same corner but to a height of 493, so it reaches 10 points above the window. The
    // two symbol ranges meet at 101105 and 101106 and end at Color_Max, so an id added after
    // 101109 needs both the limit and the range raised.
    return {
        .id = CurTheme,
        .sheet = "theme1011.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 400, boardY},
                 .cell = {160, 121},
                 .clip = {800, 483}},
        .symbols = {.Color_Max = 101109},
        .scenery =
            {
                {.image = "1011_bg.jpg", .position = center, .depth = SlotZorder::bg},
                {.image = "1011_frame_bg.jpg", .position = {center.x, frameY}, .depth = SlotZorder::fgframe},
                // Between the frame and the top bar, where a tablet leaves room.
                {.image = "1011_title.png",
                 .position = {center.x, height - 92},
                 .depth = SlotZorder::resultLineDepth + 1,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-433), pad(430)},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1011_column_effect", "1011_column_effect_loop", {0, 5}},
                         .firstPairUpTo = 3,
                         .soundAgainAt = 3,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .soundAgainWhereMade = true},
        .wins =
            {.cyclePeriod = 2.5s,
             .frame = {"1011_single_effect", "1011_single_effect_loop"},
             .effects =
                 {
                     {.first = 101101, .last = 101105, .animation = symbol, .frame = true, .hideCell = 2s},
                     {.first = 101106,
                      .last = 101109,
                      .animation = symbol,
                      .clip = Rect{{-80, -60}, {160, 120}},
                      .hideCell = 2s,
                      .overlay = {"1011_card_anim", "1011_{}_anim_frame", {}},
                      .overlayDepth = SlotZorder::effectDepth},  // under the temple's frame
                     {.first = WildId,
                      .animation = {"1011_111101_anim", "1011_111101_anim_active", {}},
                      .hideCell = 2s},
                 }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .firstFreeStop = Stop::afterBoard,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s}},
        .freeSpins =
            {.trigger =
                 {.by = Trigger::By::bonusGameWayPresent,
                  // The trigger takes one, and the round one more.
                  .autoSpins = {.atTrigger = true, .atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                  .celebration = {.symbol = BonusId,
                                  .animation = {"1011_190801_anim", "1011_190801_anim_active", {}},
                                  .duck = 2s,
                                  .lingers = false,
                                  .hidesLines = true},
                  .locksButtons = ButtonLock::freedForDance(),
                  .piles = Trigger::Piles::left},
             .act = 3,
             .count = 10,
             .countByCells = {10, 15, 25},
             .quietsNoticesUntilBatch = true,
             .start = {.layout = "theme1011_fsstart",
                       .buttons = {"start_btn"},
                       .amountLabel = "numlabel",
                       .beneath = Beneath::shut},
             .end = {.layout = "theme1011_fsend",
                     .buttons = {"collect_btn", "close_btn"},
                     .amountLabel = "numlabel",
                     .countdownDrop = 290,
                     .beneath = Beneath::shut,
                     .silent = true}},
        .bigWin = {.animation = "1011_bigwin_anim",
                   .big = {.loop = "1011_bigwin_anim_loop"},
                   .mega = {.loop = "1011_megawin_anim_loop"},
                   // Inside the window, under the temple's frame, with nothing to dim the frame.
                   .clip = Size{800, 493},
                   .clipCorner = Vec2{center.x - 400, boardY},
                   .stand = {.depth = SlotZorder::baseElementDepth},
                   .backdropOpacity = 0,
                   .digits = {"1011_number_2.png", {26, 33}},
                   .scorePlace = {1, 1 - 115 / center.y},
                   .hold = 3s,
                   .locksButtons = BigWinStyle::LocksButtons::never,
                   .hidesLines = true,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1011
