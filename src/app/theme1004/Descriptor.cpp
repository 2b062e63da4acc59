/*
 * Describes the whole machine as one Theme value, which Machine's constructor hands to
 * SlotMachineLayer. It sets out the grid and pads, how wins are shown, and how free spins and the
 * bonus start and end; what a description cannot say, such as the whirl and the shell game, is in
 * Machine.cpp and ShellGame.cpp. The ids, the wild's animation and the digits come from
 * Descriptor.h and are shared with that code, so a change there reaches both sides. Nothing is
 * kept between calls, and positions are measured from the screen's centre.
 */
#include "app/theme1004/Descriptor.h"

namespace glim::theme1004 {

// The cells make 5 x 185 = 925 by 4 x 118 = 472, exactly the size of the clip, so cell and clip
// have to change together. Machine's constructor also reads the grid's origin to place the window
// of the moving sea, which therefore shifts with the reels. The origin is 465 left of the centre,
// so the cells end 460 to its right.
Theme describe() {
    const Vec2 center = screenCenter();
    // The two plaques mirror each other at 485 to either side and differ in their image. That is
    // 20 outside the left edge of the cells and 25 outside the right one, because the grid sits
    // slightly to the left. The image name is taken by value so that it can be moved into the pad.
    const auto plaque = [&](double x, std::string image) {
        return LinePad{.position = center + Vec2{x, -5},
                       .lines = 40,
                       .image = std::move(image),
                       .numberOffset = {0, 5},
                       .depth = SlotZorder::resultLineDepth,
                       .numberColor = Color::rgb(255, 255, 250),
                       .numberSize = 24};
    };
    // Shared by the two ranges of ordinary symbols, firstLowId to 100406 and 100407 to 100409. The
    // second range also has a clip and an overlay, so a symbol moved from one range to the other
    // changes its look. The decoys for whirling wilds, up to lastDecoyId, lie in the first.
    const Animation card{"1004_card_anim", "1004_{}_anim_active", {}};
    // Every pop-up of the features stands over the black backdrop at this opacity.
    constexpr double veil = 160;

    // Fields have to follow the order of their declaration. The bonus is requested with its start
    // pop-up, and the play button comes with the reply, since the shell game cannot be built
    // before readBonus() has the outcome. The end pop-up's base is the total divided by the bet:
    // 5000 at a bet of 50 gives 100. The big win's score has the height factor 1 - 140 / center.y,
    // which times center.y is 140 below the centre whatever the height: for 360 it is 0.611, or
    // 220.
    return {
        .id = CurTheme,
        .sheet = "theme1004.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = center - Vec2{465, 210},
                 .cell = {185, 118},
                 // The reels clip to their cells: the frame's window, wider but lower (Machine.cpp), would
                 // cut the top row's tiles flat. Only the sea behind them takes that one.
                 .clip = {925, 472},
                 .nudges = {5, 0, 0, 0, -5}},  // the outer columns' effects stand a little further in
        .symbols = {.Color_Max = 100409},
        .scenery = {{.image = "1004_bg.jpg", .position = center + Vec2{0, 20}, .depth = SlotZorder::bg}},
        .pads = {plaque(-485, "1004_frame_linebg_left.png"), plaque(485, "1004_frame_linebg_right.png")},
        .anticipation = {.bonus = CheckType::columns135,
                         .scatter = CheckType::columns2To4,
                         .glow = {"1004_column_effect", "1004_column_effect_loop", {5, 0}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .glowScale = {1, 1.05},  // upwards
                         .laterGlowOn = {{3, {7, 0}}, {4, {7, 0}}, {5, {8, 0}}}},
        .wins = {.cyclePeriod = 2.5s,
                 .effectDelay = 0.5s,
                 .frame = {"1004_single_effect", "1003_single_effect_loop"},
                 .effects =
                     {
                         {.first = firstLowId, .last = 100406, .animation = card, .frame = true},
                         {.first = 100407,
                          .last = 100409,
                          .animation = card,
                          .clip = Rect{{-83, -50}, {167, 112}},
                          .frame = true,
                          .overlay = {"1004_card_anim", "1004_common_anim_frame", {}}},
                         {.first = WildId, .animation = wildFigure, .hideCell = 2s},
                     }},
        .pauses = {.nextFreeSpin = {1.5s, 0.1s}, .beforeFreeSpinEnd = 0s},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atBigWinEnd = true},
                                  .celebration = {.symbol = ScatterId,
                                                  .animation = {"1004_190401_anim",
                                                                "1004_190401_anim_active"},
                                                  .duck = 2s,
                                                  .lingers = false,
                                                  // the lines stand, and the banner closes by itself
                                                  .hidesLines = false},
                                  .locksButtons = ButtonLock::asDanceBegins(),
                                  .piles = Trigger::Piles::left},
                      .panelIn = FreeSpinRules::PanelIn::atTrigger,
                      .start = {.layout = "1004_StartFreeSpin",
                                .buttons = {"1005_ui_btn_play"},
                                .amountLabel = "freeSpinCount",
                                .beneath = Beneath::shut,
                                .backdrop = veil},
                      .end = {.layout = "1004_FinalFreeSpin",
                              .buttons = {"1005_ui_btn_close", "1005_ui_btn_collect"},
                              .amountLabel = "bonusWin",
                              .beneath = Beneath::shut,
                              .backdrop = veil}},
        .bonus = {.trigger =
                      {.by = Trigger::By::bonusGameWayPresent,
                       .bigWin = TriggerBigWin::shownFirst,
                       .autoSpins = {.atTrigger = true, .restsAtZero = true},
                       .celebration = {.symbol = BonusId,
                                       .animation = {"1004_160401_anim", "1004_160401_anim_active", {0, -1}},
                                       .duck = 2s,
                                       .lingers = false,
                                       .hidesLines = true},
                       .locksButtons = ButtonLock::asDanceBegins(),
                       .piles = Trigger::Piles::left},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::atPlay,
                          .comesBack = BonusRules::Hud::ComesBack::atGameEnd},
                  .linesAfter = BonusRules::LinesAfter::inTheirTurns,
                  .hidesSidePanels = false,
                  .start = {.layout = "1004_StartBonus",
                            .buttons = {"1004_ui_btn_play"},
                            .depth = SlotZorder::freeSpinDepth,
                            .beneath = Beneath::live,
                            .shownWithReply = "1004_ui_btn_play",
                            .beforeReply = PopupStyle::BeforeReply::pressIgnored,
                            .backdrop = veil},
                  .end = {.layout = "1004_FinalBonus",
                          .buttons = {"1004_ui_btn_close", "1004_ui_btn_collect"},
                          .amountLabel = "totalWin",
                          .countdownDrop = 290,
                          .depth = 99,
                          .beneath = Beneath::live,
                          .baseLabel = "baseWin",
                          .betLabel = "bet",
                          .backdrop = veil}},
        .bigWin = {.animation = "1004_bigwin_anim",
                   .big = {.loop = "1004_bigwin_anim_loop"},
                   .mega = {.loop = "1004_megawin_anim_loop"},
                   .backdropOpacity = 200,
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 140 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .scoreScale = 1.5,
                   .jumpScale = 3.5,
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::atOnce,
                   .bonusLocksButtons = BigWinStyle::LocksButtons::withTitle,  // the shells'
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1004
