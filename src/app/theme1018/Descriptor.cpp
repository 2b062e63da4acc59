/*
 * Builds the whole static description of this machine as one Theme value: grid, symbols, scenery,
 * win effects, pauses, free spins and big win. Nothing is drawn or kept here; each call reads the
 * screen's centre and size, derives the positions from them and returns a fresh value. Two small
 * lambdas fill in the entries that repeat, the line pads and the picture effects. The class in
 * Machine.h takes this function as its template argument and adds the behaviour that plain data
 * cannot express, such as the sweeping light and the column wilds.
 */
#include "app/theme1018/Descriptor.h"

namespace glim::theme1018 {

Theme describe() {
    // Horizontal places are offsets from this point, so the layout stays centred at any screen
    // width. The big win's scorePlace also divides by both coordinates, turning 20 and 55 points
    // into fractions of the half screen, so neither may be zero.
    const Vec2 center = screenCenter();
    // The height serves the title alone, which keeps 100 points below the top edge; the reels and
    // the frame stand at fixed heights above the bottom.
    const auto [width, height] = screenSize();
    // Captures center by reference, so it must be used up before this function returns, as the two
    // calls in the result are. Both pads share one picture and one number offset; x alone sets
    // them apart.
    const auto pad = [&](double x) {
        return LinePad{.position = center + Vec2{x, 15},
                       .lines = 30,
                       .image = "1018_spark_lion_left.png",
                       .numberOffset = {18, 8},
                       .textScale = 0.8};
    };
    // For symbols that play a figure in place of the frame and pulse of 101801 to 101805. Of the
    // 2.4 s win cycle, hideCell takes 1.7 s, which leaves 0.7 s; check the two together when
    // either changes.
    const auto figure = [](CellId id, const char* movement) {
        // The movement is passed in because it cannot be derived from the id: 101806 and 101808
        // both play the one named after 101809.
        return WinEffect{.first = id, .animation = {"1018_{}_anim", movement}, .hideCell = 1.7s};
    };

    // Designated initialisers must keep the order in which the types declare their fields. Five
    // columns of 170 make 850 points, so an origin 425 left of the centre centres the reels; a new
    // cell width needs a new origin. The clip, 844 by 486, is 6 narrower and 2 taller than the
    // cells' 850 by 484. The bonus symbol's reels are given twice, as columns2To4 for the
    // anticipation and as 2, 3, 4 for the celebration, and must agree. The score lies one step
    // above bigWinDepth.
    return {
        .id = CurTheme,
        .sheet = "theme1018.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 425, 85},
                 .cell = {170, 121},
                 .clip = {844, 486}},
        .symbols = {.Color_Max = TallId,
                    .slotType = SlotType::withTallPlain,
                    .tall = {{TallId, 2}, {BonusId, 2}},
                    .wildLong = Symbols::WildLong{WildId, "1018_wild_long.png"}},
        .scenery =
            {
                {.image = "1018_sence.png", .position = center, .depth = SlotZorder::bg},
                {.image = "1018_sence_inside.png",
                 .position = {center.x, 60},
                 .depth = SlotZorder::fgframe - 1,
                 .anchor = {0.5, 0}},
                {.image = "1018_ui_side.png",
                 .position = {center.x, 35},
                 .depth = SlotZorder::fgframe,
                 .anchor = {0.5, 0}},
                // Between the frame and the top bar, where a tablet leaves room.
                {.image = "1018_title.png",
                 .position = {center.x, height - 100},
                 .depth = SlotZorder::resultLineDepth + 1,
                 .tabletOnly = true},
            },
        .pads = {pad(-455), pad(450)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .glow = {"1018_effect_three_anim", "1007_160501_anim_effect_three"},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.cyclePeriod = 2.4s,
                 .frame = {"1018_public_anim", "hit"},
                 .pulse = {0.7s, 0.7s, 0.7s},
                 .clipToReels = true,
                 .framesClipToReels = true,
                 .effects =
                     {
                         {.first = 101801, .last = 101805, .frame = true, .pulse = true},
                         figure(101806, "1018_101809_anim_hit"),
                         figure(101807, "1018_101807_anim_hit"),
                         figure(101808, "1018_101809_anim_hit"),
                         {.first = TallId, .animation = {"1018_101809_anim", "1018_101809_anim_hit"}},
                         {.first = WildId, .animation = {"1018_111801_anim", "1018_111801_anim_hit"}},
                         {.first = BonusId, .frame = true, .onItsCell = true},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .firstFreeStop = Stop::leastSpinTimeAfterBoard,
                   .nextAutoSpin = {1.5s, 0.2s},
                   .nextFreeSpin = {1.5s}},
        .freeSpins = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = {.symbol = BonusId,
                                                  .animation = {"1018_191801_anim", "1018_191801_anim_hit"},
                                                  .columns = {2, 3, 4},
                                                  .topRowAtUpperEdge = true,
                                                  .duck = 2s,
                                                  .clipToReels = true,
                                                  .lingers = false,
                                                  .hidesLines = true},
                                  .locksButtons = ButtonLock::never(),
                                  .piles = Trigger::Piles::left},
                      .act = 3,
                      .count = FreeSpinTotal,
                      .start = {.layout = "theme1018_fsstart",
                                .buttons = {"start_btn"},
                                .amountLabel = "numlabel",
                                .depth = 10,
                                .beneath = Beneath::shut},
                      .end = {.layout = "theme1018_fsend",
                              .buttons = {"collect_btn", "close_btn"},
                              .amountLabel = "numlabel",
                              .countdownDrop = 290,
                              .beneath = Beneath::shut,
                              .silent = true}},
        .bigWin = {.animation = "1018_bigwin_anim",
                   .big = {.appear = "1018_bigwin_anim_appear",
                           .loop = "1018_bigwin_anim_hit",
                           .disappear = "1018_bigwin_anim_disappear"},
                   .mega = {.appear = "1018_megawin_anim_appear",
                            .loop = "1018_megawin_anim_hit",
                            .disappear = "1018_megawin_anim_disappear"},
                   .stand = {.onScene = true},
                   .backdropOpacity = 160,
                   .digits = {"1018_number_1.png", {23, 39}},
                   .scorePlace = {1 + 20 / center.x, 1 - 55 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .scoreFadeIn = 1s,
                   .scorePulse = {1.2, 1, 1.2, 1},
                   .countTime = 3s,
                   .haltSendsTitleOff = true,
                   .locksButtons = BigWinStyle::LocksButtons::never},
    };
}

}  // namespace glim::theme1018
