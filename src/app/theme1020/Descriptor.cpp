#include "app/theme1020/Descriptor.h"

namespace glim::theme1020 {

Theme describe() {
    const Vec2 center = screenCenter();
    const auto [width, height] = screenSize();
    const double padX = std::min(50.0, (width - 922) / 4);
    const auto pad = [&](double x, std::string image) {
        return LinePad{
            .position = {x, center.y}, .lines = 50, .image = std::move(image), .numberOffset = {0, -4}};
    };
    PopupStyle freeStart = popupStyle("theme1020_fsstart", {"start_btn"}, "numlabel", 275);
    freeStart.plainDigits = true;
    PopupStyle freeEnd = popupStyle("theme1020_fsend", {"collect_btn", "close_btn"}, "numlabel", 290);
    freeEnd.depth = SlotZorder::freeSpinDepth;
    freeEnd.silent = true;
    PopupStyle bonusEnd = popupStyle("theme1020_mgend", {"collect_btn", "close_btn"}, "winlabel", 290);
    bonusEnd.silent = true;
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "timerlabel";
    bonusEnd.groupedBet = true;

    return {
        .id = CurTheme,
        .sheet = "theme1020.plist",
        .grid = {.colnum = 6,
                 .rownum = 4,
                 .origin = center - Vec2{460, 230},
                 .cell = {153, 122},
                 .clip = {922, 490}},
        .symbols = {.Color_Max = Color_Max, .tall = {{BonusId, 2}}},
        .scenery =
            {
                {.image = "1020_bg.jpg", .position = center, .depth = SlotZorder::bg},
                {.image = "1020_bg_2.png", .position = {center.x, center.y - 2 * 122}, .depth = 1},
                // Over the clearing, where a tablet leaves room above the reels.
                {.image = "1020_title.png",
                 .position = {center.x, height - 84},
                 .depth = 1,
                 .tabletOnly = true},
            },
        // Beside the reels, also where a tablet's screen leaves them little room.
        .pads = {pad(padX, "1020_bg_line_number_left.png"),
                 pad(width - padX, "1020_bg_line_number_right.png")},
        .anticipation = {.bonus = CheckType::columns246,
                         .scatter = CheckType::columns135,
                         .glow = {"1020_column_effect", "1020_column_effect_loop", {0, 3}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::always},
        .wins = {.frame = {"1020_single_effect_anim", "1020_single_effect_loop"},
                 .effects =
                     {
                         {.first = 102001, .last = 102005, .frame = true, .pulse = true},
                         {.first = 102006,
                          .last = Color_Max,
                          .animation = {"{}_anim", "{}_anim_active", {0, -1}},
                          .hideCell = 1.7s},
                         {.first = WildId, .animation = {"112001_anim", "112001_anim_active", {0, -1}}},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .afterBigWin = 0.5s,
                   .afterFreeSpins = 0.5s},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = {.symbol = ScatterId,
                                                  .animation = {"192001_anim", "192001_anim_active"},
                                                  .soundAfter = {0, 1, 2},
                                                  .duck = 2s,
                                                  .lingers = true,
                                                  .hidesLines = false},
                                  .piles = Trigger::Piles::sink},
                      .act = 4,
                      .start = freeStart,
                      .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = {.symbol = BonusId,
                                              .animation = {"162001_anim", "162001_anim_active"},
                                              .columns = {2, 4, 6},
                                              .soundAfter = {0, 1, 2},
                                              .duck = 2s},
                              .piles = Trigger::Piles::sink},
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .linesAfter = BonusRules::LinesAfter::standStill,
                  .end = bonusEnd},
        .bigWin = {.animation = "1020_bigwin_anim",
                   .big = {.loop = "1020_bigwin_anim_active"},
                   .mega = {.loop = "1020_megawin_anim_active"},
                   .digits = smallDigits,
                   .scorePlace = {1, 1 - 60 / center.y},
                   .scorePlate = "1020_score_plate.png",
                   .scoreScale = 1.6,
                   .jumpScale = 2,
                   .landingScale = 1.4,
                   .countTime = 3s,
                   .loops = 1,
                   .afterLoops = 2s,
                   .fadeOut = 0.3s},
    };
}

}  // namespace glim::theme1020
