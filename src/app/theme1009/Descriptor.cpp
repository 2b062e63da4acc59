/*
 * Builds the machine's whole description as one value, from the reels and scenery to the pop-ups
 * and the big win, which Machine takes through MachineOf. Two local helpers fill in the entries
 * that come in several similar copies: plaque for the line numbers at both sides, and figure for
 * the animated symbols. The places are worked out from the screen's size at the time of the call,
 * so a description that is kept does not follow a later change of size.
 */
#include "app/theme1009/Descriptor.h"

namespace glim::theme1009 {
namespace {

// Of the dashboard along the bottom with the frame's sides on it; the plaques hang halfway up the sides,
// and the top of the frame stands on the reels.
constexpr double sideHeight = 620;

}  // namespace

// The initializers below must keep the order in which their structs declare the fields, as C++
// requires, and a field that is left out takes its default. A new setting therefore has to go in
// at its declared place, not simply at the end of its block.
Theme describe() {
    // Across the screen, places are measured from this centre. Upwards, the reels, the sides, the
    // plaques and the frame are measured from the bottom edge instead, so they keep together on a
    // taller screen, while the title hangs 118 points below the top.
    const Vec2 center = screenCenter();
    // The black backdrop at this opacity behind the pop-ups that have one.
    constexpr double veil = 200;
    // This comes to 620 - 65 = 555, which is also the top of the reels: they begin at 75 and have
    // four rows of 120, so 75 + 480 = 555. A change to the row count, the cell height or the
    // reels' origin has to be matched here, or the frame no longer meets the reels. Both frame
    // pictures use this one point, with their lower right corner as the anchor, and the second is
    // mirrored.
    const Vec2 frameCorner{center.x, sideHeight - 65};
    const auto plaque = [&](double x, std::string image) {
        // The height is 75 + 310 - 25 = 360, which is 50 points above the middle of the side
        // picture at 310. It depends on sideHeight, so the plaques move by half of a change to it,
        // and the frame's corner by the whole. The two calls differ in the sign of x and in the
        // picture.
        return LinePad{.position = {center.x + x, 75 + sideHeight / 2 - 25},
                       .lines = 40,
                       .image = std::move(image),
                       .numberOffset = {0, 13},
                       .depth = SlotZorder::effectDepth + 1,
                       .numberColor = Color::rgb(255, 255, 254),
                       .numberSize = 24};
    };
    // One entry covers the symbols from first to last, so 100906 to 100908 share their offset and
    // timing. The names leave the symbol's number open as {}, where the wild, the bonus and the
    // scatter have theirs written out. The two-cell symbol has a call of its own because it needs
    // another offset and goes without the frame.
    const auto figure = [](CellId first, CellId last, Vec2 offset, bool frame) {
        return WinEffect{.first = first,
                         .last = last,
                         .animation = {"1009_{}_anim", "1009_{}_anim_hit", offset},
                         .frame = frame,
                         .hideCell = 0.5s};
    };

    // Several values here have to agree with others. The anticipation's columns, 2 to 4 for the
    // bonus and 1, 3 and 5 for the scatter, repeat the reels on which those symbols stand. The win
    // effects run without a gap from 100901 to TallId, with the wild after them, while the bonus
    // and the scatter have their animations in their triggers. The bonus's start pop-up has the
    // same depth as the tile game that Machine opens. The big win's backdrop is a 200 of its own,
    // so changing veil does not alter it.
    return {
        .id = CurTheme,
        .sheet = "theme1009.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 400, 75},
                 .cell = {164, 120},
                 .clip = {830, 480}},
        .symbols = {.Color_Max = TallId,
                    .slotType = SlotType::withTallPlain,
                    .tall = {{TallId, 2}, {BonusId, 2}, {ScatterId, 2}}},
        .scenery =
            {
                {.image = "1009_sence.jpg", .position = center + Vec2{0, 20}, .depth = SlotZorder::bg},
                {.image = "1009_side1.png",
                 .position = {center.x, sideHeight / 2},
                 .depth = SlotZorder::fgframe},
                {.image = "1009_backgroud_1.png",
                 .position = frameCorner,
                 .depth = SlotZorder::effectDepth + 1,
                 .anchor = {1, 0}},
                {.image = "1009_backgroud_1.png",
                 .position = frameCorner,
                 .depth = SlotZorder::effectDepth + 1,
                 .anchor = {1, 0},
                 .mirrored = true},
                // Between the frame and the top bar, where a tablet leaves room.
                {.image = "1009_title.png",
                 .position = {center.x, screenSize().height - 118},
                 .depth = SlotZorder::effectDepth + 1,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {plaque(-432, "1009_spark_lion_left.png"), plaque(432, "1009_spark_lion_right.png")},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1009_effect_three_anim", "1009_160901_anim_effect_three", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .laterGlowOffset = Vec2{}},
        .wins = {.cyclePeriod = 2s,
                 .effectDelay = 0.5s,
                 .frame = {"1009_public_anim", "1009_public_anim_hit"},
                 .effects =
                     {
                         {.first = 100901, .last = 100905, .frame = true, .pulse = true},
                         figure(100906, 100908, {1, -3}, true),
                         figure(TallId, TallId, {0, -10}, false),
                         {.first = WildId,
                          .animation = {"1009_110901_anim", "1009_110901_anim_hit", {-1, 7}}},
                     }},
        .pauses = {.nextAutoSpin = {1.5s, 0.5s},
                   .nextFreeSpin = {1.5s, 0.5s},
                   .beforeFreeSpinEnd = 1.5s,
                   .afterBonus = 2s},
        .freeSpins =
            {.trigger = {.by = Trigger::By::scatterNum,
                         .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                         .celebration = {.symbol = ScatterId,
                                         .animation = {"1009_190901_anim", "1009_190901_anim_hit", {-1, -5}},
                                         .sound = "bonus",
                                         .lingers = false,
                                         // the lines stand, the banner closes by itself
                                         .hidesLines = false},
                         .locksButtons = ButtonLock::asDanceBegins(),
                         .piles = Trigger::Piles::left},
             .start = {.layout = "1009_StartFreeSpin",
                       .buttons = {"1009_ui_btn_play"},
                       .beneath = Beneath::shut,
                       .backdrop = veil},
             .end = {.layout = "1009_FinalFreeSpin",
                     .buttons = {"1009_ui_btn_collect", "1009_ui_btn_close"},
                     .amountLabel = "totalWin",
                     .beneath = Beneath::shut,
                     .backdrop = veil}},
        .bonus =
            {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                         .bigWin = TriggerBigWin::cancelsFeature,
                         .autoSpins = {.atTrigger = true, .restsAtZero = true},
                         .celebration = {.symbol = BonusId,
                                         .animation = {"1009_160901_anim", "1009_160901_anim_hit", {1, -15}},
                                         .sound = "bonus",
                                         .clipToReels = true,
                                         .lingers = false,
                                         .hidesLines = true},
                         .locksButtons = ButtonLock::asDanceBegins(),
                         .piles = Trigger::Piles::left},
             .request = BonusRules::Request::withStartPopup,
             .hud = {.goes = BonusRules::Hud::Goes::atPlay,
                     .comesBack = BonusRules::Hud::ComesBack::atGameEnd},
             .linesAfter = BonusRules::LinesAfter::inTheirTurns,
             .start = {.layout = "1009_StartBonus",
                       .buttons = {"1009_ui_btn_play"},
                       .depth = SlotZorder::bigWinDepth + 1,
                       .beneath = Beneath::live,
                       .shownWithReply = "1009_ui_btn_play",
                       .beforeReply = PopupStyle::BeforeReply::pressIgnored,
                       .backdrop = veil},
             // The bonus's end stands over the machine as it is.
             .end = {.layout = "1009_FinalBonus",
                     .buttons = {"1009_ui_btn_collect", "1009_ui_btn_close"},
                     .amountLabel = "totalWin",
                     .countdownDrop = 290,
                     .depth = 99,
                     .beneath = Beneath::live,
                     .baseLabel = "baseWin",
                     .betLabel = "betNum",
                     .groupedBet = true}},
        .bigWin = {.animation = "1009_bigwin_anim",
                   .big = {.appear = "1009_bigwin_anim_bigwin_appear",
                           .loop = "1009_bigwin_anim_bigwin_hit",
                           .disappear = "1009_bigwin_anim_bigwin_disappear"},
                   .mega = {.appear = "1009_bigwin_anim_megawin_appear_Copy1",
                            .loop = "1009_bigwin_anim_megawin_hit_Copy1",
                            .disappear = "1009_megawin_anim_bigwin_disappear_Copy1"},
                   .backdropOpacity = 200,
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 100 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 10,
                   .scoreScale = 0.5,
                   .jumpScale = 1.5,
                   .countTime = 3s,
                   .hold = 2s,
                   .loops = 1,
                   .titlePlaysOn = true,  // its chain, to the layer's end
                   .locksButtons = BigWinStyle::LocksButtons::atOnce,
                   .bonusLocksButtons = BigWinStyle::LocksButtons::withTitle,  // the tiles'
                   .titleOffset = {0, 10},
                   .linesStandAfterLastAutoSpin = true},
        .wildRepeats = Repeats::kept,  // a shot for each time that the server names a cell
    };
}

}  // namespace glim::theme1009
