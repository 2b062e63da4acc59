/*
 * Builds the description of one slot machine: a single function measures the screen, prepares a
 * few repeated parts and returns them with the rest as one Theme value. Nothing is drawn or played
 * here. Positions are worked out from the screen's centre and size, so the result holds for the
 * size found at the time of the call. The symbol ids and the theme number come from the header,
 * where the angel's wild animation stands as well, so an id changed there reaches the tall symbol,
 * the win effects and the free-spin dance together.
 */
#include "app/theme1006/Descriptor.h"

namespace glim::theme1006 {

// The screen must have its final size before this is called, because the centre and height are
// read once and end up as plain numbers in the result. A Theme made earlier would not follow a
// later change of size.
Theme describe() {
    const Vec2 center = screenCenter();
    // Only the height is used below. Heights count upwards from the bottom edge, so height - 40 is
    // a place 40 points below the top.
    const auto [width, height] = screenSize();
    // One lace ends at the centre and the other begins there.
    const auto lace = [&](Vec2 anchor) {
        // The anchor is the point of the picture that lands on the position. With {1, 1} it is the
        // top right corner, so that lace runs left from the centre line; with {0, 1} it is the top
        // left corner, so that one runs right. Both share the same point, and moving it moves the
        // seam and the two laces together.
        return Picture{.image = "1006_bg_2.png",
                       .position = {center.x, height - 40},
                       .depth = SlotZorder::resultLineDepth,
                       .anchor = anchor};
    };
    // The gold number lies under its badge, which leaves it a window.
    const auto pad = [&](double x, Color gold) {
        // The sign of x picks the side: with the centre at 480, the calls below with -440 and 440
        // put the badges at 40 and 920, both 30 points above the middle. Only the place and the
        // colour differ between the two, and a change made here reaches both.
        return LinePad{.position = center + Vec2{x, 30},
                       .lines = 40,
                       .image = "1006_bg_line_number.png",
                       .numberColor = gold,
                       .numberSize = 24,
                       .numberUnderPlate = true};
    };
    // Serves the three symbols 100606 to 100608 in the win effects below. They share one animation
    // file, while the {} in the movement's name leaves room for what tells them apart.
    const Animation card{"1006_card_anim", "1006_{}_anim_active_2", {0, -1}};

    // Fields are named in the order in which their types declare them, which C++ demands, and a
    // field left out keeps its default. The grid's numbers hang together: five columns of 156 make
    // the 780 of the clip, and the origin lies half of that, 390, left of the centre. Four rows of
    // 122 make 488, two less than the clip's height. A new cell size therefore needs a new origin
    // and clip. In scorePlace, 10 / center.y turns 10 points into a share of the half height: at
    // 320 the sum is 0.83125.
    return {
        .id = CurTheme,
        .sheet = "theme1006.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 390, height / 2 - 234},
                 .cell = {156, 122},
                 .clip = {780, 490}},
        .symbols = {.Color_Max = TallId, .tall = {{TallId, 4}}},
        .scenery =
            {
                centredHalf("1006_bg_1.jpg", SlotZorder::bg),
                centredHalf("1006_bg_1.jpg", SlotZorder::bg, true),
                {.image = "1006_frame.png", .position = center + Vec2{0, 11}, .depth = SlotZorder::fgframe},
                lace({1, 1}),
                lace({0, 1}),
                {.image = "1006_bg_3.png",
                 .position = center - Vec2{0, 240},
                 .depth = SlotZorder::resultLineDepth,
                 .anchor = {0.5, 0}},
                // Between the frame and the top bar, where a tablet leaves room; a pop-up's title stands
                // there.
                {.image = "1006_title.png",
                 .position = {center.x, height - 86},
                 .depth = SlotZorder::resultLineDepth + 1,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-440, Color::rgb(252, 190, 10)), pad(440, Color::rgb(252, 190, 19))},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1006_column_effect", "1003_column_effect_loop"},
                         .firstPairUpTo = 3,
                         .soundAgainAt = 3,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .soundAgainWhereMade = true},
        // Every effect over a cell, its light frame and the bonus dance too, is cut to the reel window.
        .wins = {.frame = {"1006_single_effect", "1006_single_effect_loop"},
                 .clipToReels = true,
                 .framesClipToReels = true,
                 .effects =
                     {
                         {.first = 100601, .last = 100605, .frame = true, .pulse = true},
                         {.first = 100606, .last = 100608, .animation = card, .hideCell = 1.6s},
                         {.first = TallId,
                          .animation = {"1006_100609_anim", "1006_100609_anim_active_1", {0, 1}},
                          .then = "1006_100609_anim_active_2"},
                         {.first = WildId,
                          .animation = {"1006_110601_anim", "1006_110601_anim_active_2", {0, -4}}},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .firstFreeStop = Stop::afterBoard,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s}},
        .freeSpins = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .celebration = {.symbol = BonusId,
                                                  .animation = {"1006_160601_anim",
                                                                "1006_160601_anim_active_2",
                                                                {0, 10}},
                                                  .duck = 2s,
                                                  .clipToReels = true,
                                                  .lingers = true,  // under the start pop-up
                                                  .hidesLines = true},
                                  .locksButtons = ButtonLock::freedForDance(),
                                  .piles = Trigger::Piles::left},
                      .act = 3,
                      .count = 10,
                      .countByWay = {10, 15, 25},
                      .countLastsTheRun = true,
                      .start = {.layout = "theme1006_fsstart",
                                .buttons = {"start_btn"},
                                .amountLabel = "spin_num_label",
                                .depth = SlotZorder::freeSpinDepth,
                                .beneath = Beneath::shut},
                      .end = {.layout = "theme1006_fsend",
                              .buttons = {"collect_btn", "close_btn"},
                              .amountLabel = "score_label",
                              .countdownDrop = 290,
                              .depth = SlotZorder::freeSpinDepth,
                              .beneath = Beneath::shut}},
        .bigWin = {.animation = "1006_bigwin_anim",
                   .big = {.loop = "1006_bigwin_anim_loop_1"},
                   .mega = {.loop = "1006_megawin_anim_loop_1"},
                   .backdropOpacity = 200,
                   .digits = {"1006_number_2.png", {45, 48}},
                   .scorePlace = {1, 0.8 + 10 / center.y},
                   .scorePlate = "1006_score_plate.png",
                   .scoreScale = 0.9,
                   .jumpScale = 1.2,
                   .landingScale = 1,
                   .countTime = 1.6s,
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::never},
    };
}

}  // namespace glim::theme1006
