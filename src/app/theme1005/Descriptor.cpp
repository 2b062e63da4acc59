/*
 * Builds the theme as one block of data: layout, symbols, win effects, free spins and big win.
 * Nothing is drawn or timed here; the values are worked out from the screen's size, put in a Theme
 * and handed back by value. Horizontal places hang off the screen's middle, and the reels, line
 * pads and side picture share one base height, so they shift together. Behaviour that data can't
 * express, such as the cakes and the free spins' count picture, sits in Machine, which is built on
 * this function.
 */
#include "app/theme1005/Descriptor.h"

namespace glim::theme1005 {

// Machine.h passes this function itself as the template argument of MachineOf, so its name and its
// empty parameter list matter there. It keeps no state: a second call works out everything again.
Theme describe() {
    // Read once per call and turned into plain numbers below, so a Theme already built doesn't
    // follow a later change of screen size.
    const Vec2 center = screenCenter();
    // The height of the reels' lower edge. The grid's origin uses it as it is, the side picture
    // sits 10 lower at 65, and the pads derive from it. The awnings' 465 and the title's distance
    // from the top are separate and must be moved by hand if this changes.
    const double bottom = 75;
    // The frame's own height places the line pads.
    constexpr double frameHeight = 556;
    // Half the frame's height above the base, then 50 down: 75 + 278 - 50 = 303.
    const double padY = bottom + frameHeight / 2 - 50;
    // The anchor {1, 0} puts the picture's lower right corner at the given place. The two calls
    // pass 4 and -2, so the plain and the mirrored anchors lie 6 apart, on either side of the
    // middle.
    const auto awning = [&](double x, bool mirrored) {
        return Picture{.image = "1005_backgroud_1.png",
                       .position = {center.x + x, 465},
                       .depth = SlotZorder::resultLineDepth,
                       .anchor = {1, 0},
                       .mirrored = mirrored};
    };
    // Both pads carry the same 50 lines and differ only in side and picture. They are called with
    // -478 and 478; the grid starts at -470, so the left pad's place is 8 outside it.
    const auto pad = [&](double x, std::string image) {
        return LinePad{.position = {center.x + x, padY},
                       .lines = 50,
                       .image = std::move(image),
                       .numberOffset = {0, 5},
                       .depth = SlotZorder::resultLineDepth,
                       .numberColor = Color::rgb(255, 251, 240),
                       .numberSize = 24};
    };
    // The one win frame for the theme. In the effects below, .frame is only a yes or no: the tall
    // cake, the wild and the bonus leave it out.
    const Animation frame{"1005_public_anim", "1005_single_effect"};

    // Designated initializers must keep the order in which the fields are declared, and a field
    // left out takes its default. Six columns of 157 make 942 and four rows of 130 make 520,
    // slightly more than the 935 by 508 clip. The nudges are by column, so a change of colnum also
    // needs new nudges here and in labelNudges in Machine.cpp, which is indexed by col - 1. A new
    // free spin count needs its own picture, as 15 needs 1005_freespin_15.png. The score's 1 - 133
    // / center.y, times center.y, gives 133 below the middle.
    return {
        .id = CurTheme,
        .sheet = "theme1005.plist",
        .grid = {.colnum = 6,
                 .rownum = 4,
                 .origin = {center.x - 470, bottom},
                 .cell = {157, 130},
                 .clip = {935, 508},
                 .nudges = {-8, -4, 0, 4, 8, 0}},
        .symbols = {.Color_Max = TallId, .tall = {{BonusId, 2}, {TallId, 4}}},
        .scenery =
            {
                {.image = "1005_sence.jpg", .position = {}, .depth = SlotZorder::bg, .anchor = {0, 0}},
                awning(4, false),
                awning(-2, true),
                {.image = "1009_side.png",
                 .position = {center.x + 1, bottom - 10},
                 .depth = SlotZorder::fgframe,
                 .anchor = {0.5, 0}},
                // Over the awning, where a tablet leaves room.
                {.image = "1005_title.png",
                 .position = {center.x, screenSize().height - 96},
                 .depth = SlotZorder::resultLineDepth + 1,
                 .tabletOnly = true},
            },
        .pads = {pad(-478, "1005_number_line.png"), pad(478, "1005_number_line1.png")},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1005_effect_three_anim", "1007_160501_anim_effect_three"},
                         .firstPairUpTo = 4,
                         .soundAgainAt = 4,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .soundAgainWhereMade = true},
        .wins = {.frame = frame,
                 .clipToReels = true,
                 .effects =
                     {
                         {.first = 100501, .last = 100504, .frame = true, .pulse = true},
                         {.first = 100505,
                          .animation = {"1005_100505_anim", "1005_100505_anim_hit", {0, 5}},
                          .frame = true,
                          .hideCell = 1.6s},
                         {.first = 100506,
                          .animation = {"1005_100506_anima", "1005_100506_anima_hit", {0, 5}},
                          .frame = true,
                          .hideCell = 1.6s},
                         {.first = 100507,
                          .last = 100508,
                          .animation = {"1005_{}_anim", "1005_{}_anim_hit", {0, 5}},
                          .frame = true,
                          .hideCell = 1.6s},
                         {.first = TallId,
                          .animation = {"1005_100509_anim", "1005_100509_anim_hit", {-1, -11.5}}},
                         {.first = WildId, .animation = {"1005_110501_anim", "1005_110501_anim_hit"}},
                         {.first = BonusId,
                          .animation = {"1005_160501_anim", "1007_190501_anim_hit", {0, 2}}},
                     },
                 .loneLineBlinks = true,
                 .animationNudges = {7.7, 3.8, 0.02, -2, -5, 2}},
        // The free spins' end pop-up opens as the big win's layer closes.
        .pauses = {.stopButtonInColumnDelays = 6,
                   .nextAutoSpin = {1s, 0.1s},
                   .nextFreeSpin = {2s, 0.1s},
                   .freeSpinEndAfterBigWin = 0s},
        .freeSpins =
            {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                         .autoSpins = {.atTrigger = true, .atBigWinEnd = true, .restsAtZero = true},
                         // Below its middle: further below where its upper cell lies over the window.
                         .celebration = {.symbol = BonusId,
                                         .animation = {"1005_160501_anim", "1007_190501_anim_hit"},
                                         .offsetByTopPart = {{0, -10}, {0, -5}},
                                         .onePerColumn = true,
                                         .duck = 2s,
                                         .opening = {2s, 2s},
                                         .clipToReels = true,
                                         .lingers = false,
                                         .hidesLines = true},
                         .locksButtons = ButtonLock::freedFor(1.5s),
                         .piles = Trigger::Piles::left},
             .act = 3,
             .count = 10,
             .countByWay = {10, 15, 20, 50},
             // Both count down low on the left, among the machine's layers, over a dark backdrop of their
             // own; the start pop-up shades the controls' edges. They are plain layers: a touch beside their
             // buttons goes on to the machine, which is locked until the free spins are over.
             .start = {.layout = "1005_StartFreeSpin",
                       .buttons = {"1005_ui_btn_play"},
                       .countdownDrop = 200,
                       .countdownLeft = 350,
                       .depth = SlotZorder::freeSpinDepth,
                       .onMachine = true,
                       .beneath = Beneath::live,
                       .edgeShadows = std::pair{"1005_ui_shadow_up.png", "1005_ui_shadow_down.png"},
                       .backdrop = 250},
             .end = {.layout = "1005_FinalFreeSpin",
                     .buttons = {"1005_ui_btn_collect", "1005_ui_btn_close"},
                     .amountLabel = "totalWin",
                     .countdownDrop = 200,
                     .countdownLeft = 350,
                     .depth = SlotZorder::freeSpinDepth,
                     .onMachine = true,
                     .beneath = Beneath::live,
                     .backdrop = 250}},
        .bigWin = {.animation = "1005_bigwin_anim",
                   .big = {.appear = "1005_bigwin_anim_hit_appear",
                           .loop = "1005_bigwin_anim_hit",
                           .disappear = "1005_bigwin_anim_hit_disappear"},
                   .mega = {.appear = "1005_megawin_anim_hit_appear",
                            .loop = "1005_megawin_anim_hit",
                            .disappear = "1005_megawin_anim_hit_disappear"},
                   .backdropOpacity = 200,
                   .digits = {"1005_number.png", {42, 62}},
                   .scorePlace = {1, 1 - 133 / center.y},
                   .scorePlate = "1005_score_plate.png",
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .jumpScale = 1.2,
                   .landingScale = 1,
                   .hold = 2s,
                   .loops = 1,
                   .titleRunsItsCourse = true,
                   .locksButtons = BigWinStyle::LocksButtons::never,
                   .sharesBesideFreeSpinEnd = true},
    };
}

}  // namespace glim::theme1005
