#include "app/theme1021/Descriptor.h"

namespace glim::theme1021 {
namespace {

LinePad pad(double x) {
    return {.position = {screenCenter().x + x, screenCenter().y + 20},
            .lines = 30,
            .image = "1021_line_plate.png",
            .textScale = 0.8};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Animation symbol{"1021_card_anim", "1021_{}_anim_active", {0, -5}};
    const Celebration dance{.loops = 3, .duck = 2s};
    Celebration bonusDance = dance;
    // The dance stands 78 points below the top of its cell.
    bonusDance.symbol = BonusId;
    bonusDance.animation = {"1021_162101_anim", "1021_162101_anim_active", {0, 0.5}};
    Celebration scatterDance = dance;
    scatterDance.symbol = ScatterId;
    scatterDance.animation = {"1021_192101_anim", "1021_192101_anim_active", {}};
    scatterDance.opening = {2s, 2s};

    return {
        .id = CurTheme,
        .sheet = "theme1021.plist",
        .grid = {.colnum = 5,
                 .rownum = 3,
                 .origin = {center.x - 400, center.y - 215},
                 .cell = {160, 157},
                 .clip = {822, 460}},
        .symbols = {.Color_Max = Color_Max},
        .scenery = {{.image = "1021_bg.jpg", .position = center, .depth = SlotZorder::bg}},
        .pads = {pad(-427), pad(425)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1021_column_effect", "1021_column_effect_loop", {0, 3}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         // A later run's glow stands at the middle; one on the fourth reel without the bonus
                         // on the second waits on the last for the third scatter, as high as the first.
                         .scatterGlowAhead = Vec2{0, 3},
                         .laterGlowOffset = Vec2{}},
        .wins = {.cyclePeriod = 3.3s,
                 .frame = {"1021_single_effect", "1021_single_effect_loop"},
                 .frameHeight = 1.1,
                 .effects = {{.first = 102101, .last = Color_Max, .animation = symbol, .frame = true},
                             {.first = WildId,
                              .animation = {"1021_112101_anim", "1021_112101_anim_active", {0, -2}}}}},
        .pauses = {.nextAutoSpin = {1.5s, 0.5s},
                   .nextFreeSpin = {1.5s, 0.5s},
                   .beforeFreeSpinEnd = {2.5s, 1.5s}},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = scatterDance,
                                  .locksButtons = true},
                      .panelIn = FreeSpinRules::PanelIn::atTrigger,
                      .start = {.layout = "1021_StartFreeSpin",
                                .buttons = {"1021_ui_btn_play"},
                                .amountLabel = "freeSpinCount",
                                .plainDigits = true},
                      .end = {.layout = "1021_FinalFreeSpin",
                              .buttons = {"1021_ui_btn_collect", "1021_ui_btn_close"},
                              .amountLabel = "totalWin",
                              .countdownDrop = 290}},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::cancelsFeature,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = bonusDance,
                              .locksButtons = true},
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .start = {.layout = "1021_StartBonus",
                            .buttons = {"1021_ui_btn_play"},
                            .depth = bonusDepth},
                  .end = {.layout = "1021_FinalBonus",
                          .buttons = {"1021_ui_btn_collect", "1021_ui_btn_close"},
                          .amountLabel = "totalWin",
                          .countdownDrop = 290,
                          .depth = bonusDepth,
                          .baseLabel = "baseWin",
                          .betLabel = "bet",
                          .groupedBet = true}},
        .bigWin = {.animation = "1021_bigwin_anim",
                   .big = {.loop = "1021_bigwin_anim_loop"},
                   .mega = {.loop = "1021_megawin_anim_loop"},
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 140 / center.y},
                   .scoreScale = 0.8,
                   .hold = 2s,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1021
