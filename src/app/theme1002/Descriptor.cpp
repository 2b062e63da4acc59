/*
 * Describes the theme as data for SlotMachineLayer: reels, pads, win effects, free spins and big
 * win in one Theme. Every place is worked out from the screen centre when describe() is called, so
 * the parts keep their distances to each other on any screen size. The scenery holds the sign
 * alone, because the machine makes the backdrop and the reel frame itself and moves them during
 * play. Depths given here have to fit with those the machine uses for its frame, its wilds and its
 * bombs.
 */
#include "app/theme1002/Descriptor.h"

namespace glim::theme1002 {

Theme describe() {
    const auto [cx, cy] = screenCenter();
    // The height is worked out once, as the helper is made, and shared by both pads: with cy = 320
    // it is 315. The pads stand 432 to either side of the centre and are not mirrored. They share
    // resultLineDepth, one above the clipped win effects.
    const auto pad = [y = cy - 5](double x) {
        return LinePad{.position = {x, y},
                       .lines = 40,
                       .image = "1002_bg_line_number.png",
                       .numberOffset = {0, 5},
                       .depth = SlotZorder::resultLineDepth,
                       .numberColor = Color::rgb(255, 255, 250),
                       .numberSize = 32};
    };

    // Several values hang together. Five cells of 157 make 785 against a clip of 810, and four of
    // 124 make 496 against 490. Symbol 100206 needs its own effect entry because its movement has
    // a double underscore before "active4", while 100207 to 100209 share one. The bonus symbol is
    // two cells tall, and onePerColumn keeps its dance to one symbol in each middle column.
    // Dividing by cx and cy turns fixed distances into fractions of the centre: with a centre of
    // 480, 320 the score place is about 0.96, 0.49, which is 20 left of the centre and 162 below
    // it.
    return {
        .id = CurTheme,
        .sheet = "1002element.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {cx - 395, cy - 233},
                 .cell = {157, 124},
                 .clip = {810, 490},
                 .nudges = {2, 5}},
        .symbols = {.Color_Max = lastHighId, .slotType = SlotType::withTallPlain, .tall = {{BonusId, 2}}},
        // On a tall screen the sign hangs on the frame's top rail, over the frame itself.
        .scenery = {{.image = "1002_name.png",
                     .position = {cx, cy + 294},
                     .depth = SlotZorder::randWildDepth + 1,
                     .tabletOnly = true}},
        .pads = {pad(cx - 432), pad(cx + 432)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .glow = {"1002__column_effect", "1002__column_effect_loop"},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins =
            {.frame = {"1002_single_effect", "1002_single_effect_loop"},
             .clipToReels = true,
             .framesClipToReels = true,
             .clipDepth = SlotZorder::resultLineDepth - 1,  // over the rollers' frame
             .effects =
                 {
                     {.first = 100201, .last = 100205, .frame = true, .pulse = true},
                     {.first = 100206, .animation = {"1002_{}_anim", "1002_{}_anim__active4"}, .frame = true},
                     {.first = 100207,
                      .last = 100209,
                      .animation = {"1002_{}_anim", "1002_{}_anim_active4"},
                      .frame = true},
                     {.first = WildId, .animation = {"1002_wild_anim", "1002_wild_anim_active1_1"}},
                     {.first = DoubleWildId, .animation = {"1002_wild_anim", "1002_wild_anim_active2_1"}},
                 },
             .loneLineBlinks = true},
        .pauses = {.afterReels = 0.4s,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {2s},
                   .beforeFreeSpinEnd = 0s},
        .freeSpins =
            {.trigger = {.by = Trigger::By::bonusGameWayAbove0,
                         .bigWin = TriggerBigWin::shownBeside,
                         .autoSpins = {.atTrigger = true, .atEnd = true, .restsAtZero = false},
                         // The first bonus symbol from the top of each of the middle columns.
                         .celebration = {.symbol = BonusId,
                                         .animation = {"1002_160201_anim", "1002_160201_anim_active1"},
                                         .nudges = {-2, -5},  // on the columns' centres, not their anchors
                                         .columns = {2, 3, 4},
                                         .onePerColumn = true,
                                         .duck = 2s,
                                         .clipToReels = true,
                                         .lingers = false,
                                         .hidesLines = true},
                         .locksButtons = ButtonLock::asDanceBegins(),
                         .piles = Trigger::Piles::left},
             .act = 3,
             .count = 5,
             .panelIn = FreeSpinRules::PanelIn::withPopup,
             .start = {.layout = "StartFreeSpin",
                       .buttons = {"1002_ui_btn_play"},
                       .amountLabel = "freecount_label",
                       .beneath = Beneath::live},
             .end = {.layout = "FinalFreeSpin",
                     .buttons = {"slot_btn_ui_1002_share_btn", "1002_ui_btn_close"},
                     .amountLabel = "winLable",
                     .countdownDrop = 290,
                     .beneath = Beneath::live}},
        .bigWin = {.animation = "1002_bigwin_anim",
                   .big = {.loop = "1002_bigwin_anim_loop"},
                   .mega = {.loop = "1002_bigwin2_anim_loop", .animation = "1002_bigwin2_anim"},
                   .backdropOpacity = 160,
                   .digits = {"1002_number_2.png", {18, 30}},
                   .scorePlace = {(cx - 20) / cx, (cy - 162) / cy},
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .scoreScale = 1.8,
                   .jumpScale = 3.5,
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::atOnce},
    };
}

}  // namespace glim::theme1002
