#include "app/theme1015/Descriptor.h"

namespace glim::theme1015 {
namespace {

// The pop-ups stand at once, on a board of driftwood; none of them slides.
PopupStyle popup(std::string layout, std::vector<std::string> buttons, double countdownDrop) {
    return {.layout = std::move(layout), .buttons = std::move(buttons), .countdownDrop = countdownDrop};
}

WinEffect creature(CellId id) {
    return {.first = id, .animation = {"1015_{}_anim", "1015_{}_anim__active_1"}};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Animation celebrationOfBonus{"1015_161501_anim", "1015_161501_anim_active_1"};
    const Animation celebrationOfScatter{"1015_191501_anim", "1015_191501_anim_active_1"};

    PopupStyle freeStart = popup("theme1015_fsstart", {"start_btn"}, 275);
    freeStart.amountLabel = "num_label";
    freeStart.plainDigits = true;
    freeStart.depth = 99;
    PopupStyle freeEnd = popup("theme1015_fsend", {"collect_btn", "close_btn"}, 290);
    freeEnd.amountLabel = "numlabel";
    PopupStyle bonusStart = popup("theme1015_ministart", {"start_btn"}, 275);
    bonusStart.depth = SlotZorder::bigWinDepth;
    PopupStyle bonusEnd = popup("theme1015_miniend", {"start_btn", "close_btn"}, 290);
    bonusEnd.amountLabel = "win_label";
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "timer_label";
    bonusEnd.groupedBet = true;

    return {
        .id = CurTheme,
        .sheet = "theme1015.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 398, center.y - 228},
                 .cell = {159, 121},
                 .clip = {790, 487}},
        .symbols = {.Color_Max = TallId, .tall = {{TallId, 4}}},
        .pads = {{.position = center - Vec2{472, 0},
                  .lines = 40,
                  .image = "1015_bg_line_number.png",
                  .numberOffset = {22, 12}},
                 {.position = center + Vec2{472, 0},
                  .lines = 40,
                  .image = "1015_bg_line_number.png",
                  .numberOffset = {22, 12}}},
        .anticipation = {.bonus = CheckType::columns135,
                         .scatter = CheckType::columns2To4,
                         .glow = {"1015_column_effect", "1015_column_effect_loop", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .bonusGlowAhead = Vec2{0, 3},
                         .laterGlowOffset = Vec2{}},
        .wins = {.cyclePeriod = 2.1s,
                 .effectDelay = 0.25s,
                 .frame = {"1015_normal_effect", "1015_single_effect_loop"},
                 .clipToReels = true,
                 .framesClipToReels = true,
                 .effects =
                     {
                         {.first = firstLowId, .last = 101505, .frame = true, .pulse = true},
                         creature(101506),
                         creature(101507),
                         creature(101508),
                         {.first = TallId,
                          .animation = {"1015_101509_anim", "1015_101509_effect_anim_active_1"}},
                         {.first = WildId, .animation = {"1015_111501_anim", "1015_111501_anim_active_1"}},
                         // Over the window's edge: its own celebration's, not a symbol's effect.
                         {.first = ScatterId, .overlay = celebrationOfScatter},
                     }},
        .pauses = {.nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .beforeFreeSpinEnd = 1.5s,
                   .afterBonus = 2s,
                   .afterBigWin = 0.5s},
        .freeSpins =
            {.trigger = {.by = Trigger::By::scatterNum,
                         .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                         .celebration = {.symbol = ScatterId, .animation = celebrationOfScatter, .duck = 2s}},
             .start = freeStart,
             .end = freeEnd},
        .bonus =
            {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                         .bigWin = TriggerBigWin::shownFirst,
                         .autoSpins = {.atTrigger = true, .restsAtZero = true},
                         .celebration = {.symbol = BonusId, .animation = celebrationOfBonus, .duck = 2s}},
             .flagOnEveryReply = true,
             .hud = {.goes = BonusRules::Hud::Goes::never},
             .linesAfter = BonusRules::LinesAfter::inTheirTurns,
             .start = bonusStart,
             .end = bonusEnd},
        .bigWin = {.animation = "1015_bigwin_anim",
                   .big = {.loop = "1015_bigwin_anim_loop_1"},
                   .mega = {.loop = "1015_megawin_anim_loop_1"},
                   .digits = sandDigits,
                   .scorePlace = {1, (center.y - 120) / center.y},
                   .jumpScale = 1.4,
                   .landingScale = 1,
                   .countTime = 3s,
                   .scoreTint = Color::rgb(255, 255, 0),
                   .titleFadeOut = 0.3s},
    };
}

}  // namespace glim::theme1015
