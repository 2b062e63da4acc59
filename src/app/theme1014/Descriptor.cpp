#include "app/theme1014/Descriptor.h"

namespace glim::theme1014 {
namespace {

// Each tall symbol's effect sits a little off the line between its two cells, where its picture's middle is.
WinEffect tallEffect(CellId id, Vec2 nudge) {
    return {.first = id, .animation = {"1014_{}_anim", "1014_{}_anim_hit", nudge}};
}

// The four pop-ups rise from below on a panel of wet stone, to the splash of water on it.
PopupStyle popup(std::string layout, std::vector<std::string> buttons, double countdownDrop) {
    return {.layout = std::move(layout),
            .buttons = std::move(buttons),
            .countdownDrop = countdownDrop,
            .slidingNode = "bgimg",
            .sound = "shiban"};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Animation celebrationOfBonus{"1014_161401_anim", "1014_161401_anim"};
    const Animation celebrationOfScatter{"1014_191401_anim", "1014_191401_anim"};

    PopupStyle freeEnd = popup("theme1014_fsend", {"start_btn", "close_btn"}, 290);
    freeEnd.amountLabel = "win_label";
    freeEnd.pressDucks = false;
    PopupStyle bonusStart = popup("theme1014_ministart", {"start_btn"}, 275);
    bonusStart.depth = SlotZorder::bigWinDepth;
    PopupStyle bonusEnd = popup("theme1014_miniend", {"start_btn", "close_btn"}, 290);
    bonusEnd.amountLabel = "win_label";
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "time_label";

    return {
        .id = CurTheme,
        .sheet = "theme1014.plist",
        // The reels stand at one height on every screen.
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 352, 89},
                 .cell = {141, 117},
                 .clip = {710, 471}},
        .symbols = {.Color_Max = lastTallId,
                    .slotType = SlotType::withTallPlain,
                    .tall = {{101406, 2}, {101407, 2}, {101408, 2}, {101409, 2}, {101410, 2}}},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1014_anim_BONUS_three", "1014_anim_BONUS_three", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .scatterGlowAhead = Vec2{0, 3}},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.25s,
                 .frame = {"1014_public_anim", "1014_public_anim_hit", {5, 10}},
                 .clipToReels = true,
                 .effects =
                     {
                         {.first = firstLowId, .last = 101405, .frame = true, .pulse = true},
                         tallEffect(101406, {-1, 0}),
                         tallEffect(101407, {-0.2, -2}),
                         tallEffect(101408, {-0.5, -1}),
                         tallEffect(101409, {0.4, -1.2}),
                         tallEffect(101410, {-0.2, -2}),
                         {.first = WildId, .animation = {"1014_111401_anim", "1014_111401_anim_hit", {0, 4}}},
                         {.first = ScatterId, .animation = celebrationOfScatter},
                     },
                 .loneLineBlinks = true},
        .pauses = {.nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .beforeFreeSpinEnd = 1.5s,
                   .afterBonus = 2s,
                   .afterBigWin = 0.5s},
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = {.symbol = ScatterId,
                                                  .animation = celebrationOfScatter,
                                                  .duck = 4s,
                                                  .lingers = true,
                                                  .hidesLines = false}},
                      .start = popup("theme1014_fsstart", {"start_btn"}, 275),
                      .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = {.symbol = BonusId,
                                              .animation = celebrationOfBonus,
                                              .columns = {2, 3, 4},
                                              .duck = 4s}},
                  .flagOnEveryReply = true,
                  .hud = {.goes = BonusRules::Hud::Goes::afterEntry},
                  .linesAfter = BonusRules::LinesAfter::gone,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = {.animation = "1014_bigwin_anim",
                   .big = {.loop = "1014_bigwin_anim_hit", .disappear = "1014_bigwin_anim_disappear"},
                   .mega = {.loop = "1014_megawin_anim_hit", .disappear = "1014_megawin_anim_disappear"},
                   .digits = jarDigits,
                   .scorePlace = {1, 160 / center.y},
                   .endsWithTitle = true,
                   .titleOffset = {0, 90 - center.y}},
        .stopPanelInFreeSpins = true,
    };
}

}  // namespace glim::theme1014
