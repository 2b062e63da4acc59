#include "app/theme1026/Descriptor.h"

namespace glim::theme1026 {

Theme describe() {
    const Vec2 center = screenCenter();
    // None of the orchard's pop-ups counts down: each waits for its button.
    const auto popup = [](std::string layout, std::vector<std::string> buttons, std::string amount) {
        return popupStyle(std::move(layout), std::move(buttons), std::move(amount), std::nullopt);
    };
    PopupStyle freeStart = popup("theme1026_fstart", {"play_btn"}, "fsnum_label");
    freeStart.plainDigits = true;
    PopupStyle freeEnd = popup("theme1026_fsend", {"play_btn", "close_btn"}, "win_label");
    freeEnd.depth = SlotZorder::freeSpinDepth;
    freeEnd.silent = true;
    PopupStyle bonusStart = popup("theme1026_mgstart", {"play_btn"}, "");
    bonusStart.depth = SlotZorder::bigWinDepth;
    bonusStart.shownWithReply = "btn_play";
    bonusStart.beforeReply = PopupStyle::BeforeReply::buttonDisabled;
    bonusStart.silent = true;
    PopupStyle bonusEnd = popup("theme1026_mgend", {"collect_btn", "close_btn"}, "win_label");
    bonusEnd.depth = 99;
    bonusEnd.depthAfterBigWin = 100;
    bonusEnd.silent = true;
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "timer_label";
    const Vec2 lift{0, 3};
    const auto pad = [](Vec2 position) {
        return Picture{.image = "1026_bg_line_number_1.png",
                       .position = position,
                       .depth = 1,
                       .overlay = "1026_bg_line_number_3.png",
                       .overlayAt = {46, 65}};
    };

    return {
        .id = CurTheme,
        .sheet = "theme1026.plist",
        .grid = {.colnum = 6,
                 .rownum = 4,
                 .origin = center - Vec2{246, 184},
                 .cell = {112, 108},
                 .clip = {670, 432}},
        .symbols = {.Color_Max = Color_Max},
        .scenery =
            {
                {.image = "1026_bg_1.jpg", .position = center, .depth = SlotZorder::bg},
                // The payline count is part of the pads' picture.
                pad(center + Vec2{-278, 0}),
                pad(center + Vec2{455, 0}),
                {.image = "1026_title.png",
                 .position = {center.x + 104, center.y + 290},
                 .depth = 1,
                 .tabletOnly = true},
            },
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1026_column_effect_anim", "1026_column_effect_loop", lift},
                         .hintsInAutoSpin = false,
                         .firstPairUpTo = 4,
                         .soundAgainAt = 3,
                         .freeSpinTriggerHolds = false,
                         .soundAgainWhereMade = true},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.3s,
                 .frame = {"1026_single_effect_anim", "1026_single_effect_loop"},
                 .pulse = {0.7s, 0.7s, 0.6s},
                 .effects =
                     {
                         {.first = 102601, .last = 102607, .frame = true, .pulse = true},
                         {.first = 102608,
                          .last = Color_Max,
                          .animation = {"{}_anim", "{}_anim_active", lift},
                          .hideCell = 2s},
                         {.first = WildId, .animation = {"112601_anim", "112601_anim_active", lift}},
                         {.first = BonusId, .animation = {"162601_anim", "162601_anim_loop", lift}},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .afterBigWin = 0.5s,
                   .afterFreeSpins = 0.5s},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true},
                                  .celebration = {.symbol = ScatterId,
                                                  .animation = {"192601_anim", "192601_anim_active"},
                                                  .soundAfter = {0, 1, 2},
                                                  .duck = 2s,
                                                  .lingers = true,
                                                  .hidesLines = false}},
                      .act = 4,
                      .source = FreeSpinRules::Source::oneAtATime,
                      .raiseSetsTotal = true,
                      .start = freeStart,
                      .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayAbove0,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = {.symbol = BonusId,
                                              .animation = {"162601_anim", "162601_anim_loop"},
                                              .soundAfter = {0, 1, 2},
                                              .duck = 2s},
                              .locksButtons = true,
                              .piles = Trigger::Piles::sink},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .linesAfter = BonusRules::LinesAfter::standStill,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = {.animation = "1026_bigwin_anim",
                   .big = {.loop = "1026_bigwin_anim"},
                   .mega = {.loop = "1026_megawin_anim"},
                   .digits = bigDigits,
                   .scorePlace = {1, 1 - 100 / center.y},
                   .scorePlate = "1026_score_plate.png",
                   .jumpScale = 1.4,
                   .landingScale = 0.9,
                   .countTime = 3s,
                   .loops = 1,
                   .afterLoops = 2s,
                   .jumpAfterCount = 0.2s,
                   .fadeOut = 0.3s},
    };
}

}  // namespace glim::theme1026
