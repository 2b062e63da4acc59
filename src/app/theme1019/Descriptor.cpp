#include "app/theme1019/Descriptor.h"

#include <fmt/format.h>

namespace glim::theme1019 {
namespace {

constexpr Seconds hiddenUnderEffect = 3.05s;  // the cycle's 3.3 s, less the lead-in of its effects

LinePad pad(double x) {
    return {.position = {screenCenter().x + x, screenCenter().y + 24},
            .lines = 40,
            .image = "1019_bg_line_number.png",
            .numberOffset = {x < 0 ? 2.0 : -2.0, 10},
            .textScale = 1.05};
}

WinEffect pictured(CellId id, std::string movement, Vec2 offset) {
    return {.first = id,
            .animation = {fmt::format("{}_anim", id), std::move(movement), offset},
            .frame = true,
            .hideCell = hiddenUnderEffect};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Celebration dance{.loops = 3, .duck = 2s};
    Celebration bonusDance = dance;
    // The rainbow stands 62 points below the top of its cell.
    bonusDance.symbol = BonusId;
    bonusDance.animation = {"161901_anim", "161901_anim_active_1", {0, -0.5}};
    Celebration scatterDance = dance;
    scatterDance.symbol = ScatterId;
    scatterDance.animation = {"191901_anim", "191901_anim_active_1", {-1, -5}};
    scatterDance.opening = {2s, 2s};

    return {
        .id = CurTheme,
        .sheet = "theme1019.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 393, center.y - 227},
                 .cell = {157, 123},
                 .clip = {822, 487}},
        .symbols = {.Color_Max = Color_Max},
        // One half of the hollow, and its mirror image.
        .scenery = {{.image = "1019_bg.jpg", .position = center, .depth = SlotZorder::bg, .anchor = {1, 0.5}},
                    {.image = "1019_bg.jpg",
                     .position = center,
                     .depth = SlotZorder::bg,
                     .anchor = {1, 0.5},
                     .mirrored = true}},
        .pads = {pad(-450), pad(450)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1019_column_effect", "1019_column_effect_loop", {}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .scatterGlowAhead = Vec2{0, 3}},
        .wins = {.cyclePeriod = 3.3s,
                 .frame = {"1019_single_effect_anim", "1019_single_effect_loop"},
                 .effects = {{.first = 101901, .last = 101906, .frame = true, .pulse = true},
                             pictured(101907, "101907_anim_active_1", {-3, 0}),
                             pictured(101908, "101908_anim_actve_1", {-3, -2}),
                             pictured(101909, "101909_anim_active_1", {-3, 0}),
                             pictured(PotOfGold, "101910_anim_active_1", {1, 0}),
                             {.first = WildId,
                              .animation = {"111901_anim", "111901_anim_actve_1", {1, 2}},
                              .hideCell = hiddenUnderEffect}}},
        .pauses = {.nextAutoSpin = {1.5s, 0.5s}, .nextFreeSpin = {1.5s, 0.5s}, .beforeFreeSpinEnd = 1.5s},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = scatterDance,
                                  .locksButtons = true},
                      .panelIn = FreeSpinRules::PanelIn::atTrigger,
                      .start = {.layout = "1019_StartFreeSpin",
                                .buttons = {"1019_ui_btn_play"},
                                .amountLabel = "freeSpinCount",
                                .plainDigits = true},
                      .end = {.layout = "1019_FinalFreeSpin",
                              .buttons = {"1019_ui_btn_collect", "1019_ui_btn_close"},
                              .amountLabel = "totalWin",
                              .countdownDrop = 290}},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::cancelsFeature,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = bonusDance,
                              .locksButtons = true},
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .start = {.layout = "1019_StartBonus", .buttons = {"1019_ui_btn_play"}},
                  .end = {.layout = "1019_FinalBonus",
                          .buttons = {"1019_ui_btn_collect", "1019_ui_btn_close"},
                          .amountLabel = "totalWin",
                          .countdownDrop = 290,
                          .depth = 99,
                          .baseLabel = "baseWin",
                          .betLabel = "bet",
                          .groupedBet = true,
                          .betFromTotal = true}},
        .bigWin = {.animation = "1019_bigwin_anim",
                   .big = {.loop = "1019_bigwin_anim_loop_1"},
                   .mega = {.loop = "1019_megawin_anim_loop_1"},
                   .backdropOpacity = 200,
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 55 / center.y},
                   .countTime = 3s,
                   .hold = 2s},
    };
}

}  // namespace glim::theme1019
