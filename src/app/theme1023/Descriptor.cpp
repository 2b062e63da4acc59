#include "app/theme1023/Descriptor.h"

namespace glim::theme1023 {

Theme describe() {
    const Vec2 center = screenCenter();
    const auto [width, height] = screenSize();
    const auto pad = [&](double x) {
        return LinePad{
            .position = {x, center.y},
            .lines = 50,
            .image = "1023_bg_line_number.png",
            .digits = LinePad::Digits{
                .atlas = {"1023_number_2.png", {34, 49}}, .at = {58, 81}, .scale = 0.5, .grey = true}};
    };
    PopupStyle freeStart = popupStyle("theme1023_fstart", {"play_btn"}, "fsnum_label", 275);
    freeStart.plainDigits = true;
    freeStart.depth = 99;
    PopupStyle freeEnd = popupStyle("theme1023_fsend", {"play_btn", "close_btn"}, "win_label", 290);
    freeEnd.depth = SlotZorder::freeSpinDepth;
    freeEnd.silent = true;
    PopupStyle bonusStart = popupStyle("theme1023_mgstart", {"play_btn"}, "", 275);
    bonusStart.depth = SlotZorder::bigWinDepth;
    bonusStart.shownWithReply = "btn_play";
    bonusStart.beforeReply = PopupStyle::BeforeReply::buttonDisabled;
    bonusStart.silent = true;
    PopupStyle bonusEnd = popupStyle("theme1023_mgend", {"collect_btn", "close_btn"}, "score_label", 290);
    bonusEnd.silent = true;

    return {
        .id = CurTheme,
        .sheet = "theme1023.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = center - Vec2{390, 230},
                 .cell = {155, 123},
                 .clip = {800, 490}},
        .symbols = {.Color_Max = Color_Max},
        .scenery =
            {
                {.image = "1023_bg_1.jpg", .position = center, .depth = SlotZorder::bg, .anchor = {1, 0.5}},
                {.image = "1023_bg_1.jpg",
                 .position = center,
                 .depth = SlotZorder::bg,
                 .anchor = {1, 0.5},
                 .mirrored = true},
                {.image = "1023_bg_effect_19.png", .position = center, .depth = SlotZorder::bg},
                {.image = "1023_title.png",
                 .position = {center.x, height - 84},
                 .depth = 1,
                 .tabletOnly = true},
            },
        .pads = {pad(std::min(50.0, (width - 800) / 4)), pad(width - std::min(50.0, (width - 800) / 4))},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1023_column_effect", "1023_column_effect_loop", {0, 3}},
                         .hintsInAutoSpin = false,
                         .firstPairUpTo = 3,
                         .soundAgainAt = 3,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::always,
                         .inReplays = true,
                         .soundAgainWhereMade = true},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.3s,
                 .frame = {"1023_single_effect", "1023_single_effect_loop"},
                 .pulse = {0.7s, 0.7s, 0.6s},
                 .effects =
                     {
                         {.first = 102301, .last = 102308, .frame = true, .pulse = true},
                         {.first = Color_Max,
                          .animation = {"102309_anim", "1023_anim_active", {0, -1}},
                          .hideCell = 2s},
                         {.first = WildId, .animation = {"112301_anim", "112301_anim_active", {0, -1}}},
                         {.first = SecondWildId, .animation = {"112302_anim", "112302_anim_active", {0, -1}}},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .afterBigWin = 0.5s,
                   .afterFreeSpins = 0.5s},
        // Free spins come only from the tokens, and the bonus's trigger has counted the auto spin already.
        .freeSpins = {.act = 4, .start = freeStart, .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = {.symbol = BonusId,
                                              .animation = {"162301_anim", "162301_anim_active"},
                                              .soundAfter = {0, 1, 2},
                                              .duck = 2s},
                              .locksButtons = true,
                              .piles = Trigger::Piles::sink},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .creditedWithFreeSpins = true,
                  .linesAfter = BonusRules::LinesAfter::standStill,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = {.animation = "1023_bigwin_anim",
                   .big = {.loop = "1023_bigwin_anim_1"},
                   .mega = {.loop = "1023_megawin_anim_1", .animation = "1023_megawin_anim"},
                   .digits = smallDigits,
                   .scorePlace = {1, 1 - 70 / center.y},
                   .jumpScale = 1.4,
                   .landingScale = 0.9,
                   .countTime = 3s,
                   .loops = 1,
                   .afterLoops = 2s,
                   .jumpAfterCount = 0.2s,
                   .fadeOut = 0.3s},
    };
}

}  // namespace glim::theme1023
