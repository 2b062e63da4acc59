/*
 * Builds the Theme from which the machine's base layer is constructed. Small local functions make
 * the trees, pillars, pads and symbol effects that come in pairs or sets, and the returned value
 * places them with the grid, the free spins and the big win. Across, places follow the screen's
 * centre or its edges; upwards, the reels, the frame and the pads keep fixed heights, so they stay
 * together on a taller screen while the backdrop is centred.
 */
#include "app/theme1016/Descriptor.h"

#include "app/publicdata/Config.h"

namespace glim::theme1016 {

Theme describe() {
    const auto [cx, cy] = screenCenter();
    const auto [width, height] = screenSize();
    // Only the rows and the clip depend on this. Four rows make 4 x 128 = 512 under a clip of 515
    // on a tablet, and 4 x 124 = 496 under 500 elsewhere. From the origin at 88 the taller rows
    // end at 600, still below the frame's upper edge at 320 + 305 = 625.
    const bool tablet = config().Device_Is_Ipad;
    // One picture serves both sides: as drawn at the screen's width and mirrored at 0, so the
    // trees keep to the edges however wide the screen is.
    const auto tree = [](double x, bool mirrored) {
        return Picture{"1016_tree.png", {x, 0}, SlotZorder::bg, {1, 0}, mirrored};
    };
    // The frame's size places the pillars and the pads on it; the pads lie on its face.
    constexpr Size frame{920, 610};
    // Half of 920 is 460, so the edges lie at cx - 460 and cx + 460. The pillars stand 38 points
    // inside them, at 422 on either side of the centre.
    const double frameLeft = cx - frame.width / 2;
    const double frameRight = cx + frame.width / 2;
    const auto pillar = [](double x, bool mirrored) {
        return Picture{.image = "1016_side_left_right_red.png",
                       .position = {x, 320},
                       .depth = SlotZorder::fgframe,
                       .mirrored = mirrored};
    };
    // The height counts from the frame's lower edge: 320 - 305 = 15, and 0.56 of 610 adds 341.6,
    // which gives 356.6. The number's offset is a parameter because the two pads have different
    // pictures, with -5 on the left and 25 on the right.
    const auto pad = [&](double x, const char* image, double numberX) {
        return LinePad{.position = {x, 320 - frame.height / 2 + 0.56 * frame.height},
                       .lines = 40,
                       .image = image,
                       .numberOffset = {numberX, 0},
                       .depth = SlotZorder::fgframe};
    };
    // The movement is passed in whole because these names follow no common pattern, while the
    // animation's name differs only by the id. The cell's own symbol is hidden for 1.7 s, less
    // than the 2.5 s cycle, so it can return before the next turn.
    const auto figure = [](CellId id, const char* movement) {
        return WinEffect{.first = id, .animation = {"1016_{}_anim", movement}, .hideCell = 1.7s};
    };

    // The bonus symbol has no entry among the win effects; its dance is the free spins'
    // celebration. The long wild's column is the constant that the machine also uses to hide that
    // reel and to skip it when lines are drawn, so the three must change together. The score's
    // factor puts it 25 points under the centre: 295 / 320, about 0.92, for a centre at 320.
    return {
        .id = CurTheme,
        .sheet = "theme1016.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {cx - 410, 88},
                 .cell = {164, tablet ? 128 : 124},
                 .clip = {836, tablet ? 515 : 500}},
        .symbols = {.Color_Max = 101609,
                    .wildLong = Symbols::WildLong{WildId, "l016_longwild.png", longWildColumn}},
        .scenery =
            {
                {.image = "1016_sence.jpg", .position = {cx, cy}, .depth = SlotZorder::bg},
                tree(width, false),
                tree(0, true),
                {.image = "1016_ui_sence.jpg", .position = {cx, 320}, .depth = SlotZorder::bg},
                pillar(frameLeft + 38, false),
                pillar(frameRight - 38, true),
                {.image = "1016_ui_side.png", .position = {cx, 320}, .depth = SlotZorder::fgframe},
            },
        .pads = {pad(frameLeft, "1016_numble_line.png", -5),
                 pad(frameRight - 5, "1016_numble_line1.png", 25)},
        .anticipation = {.bonus = CheckType::columns135,
                         .glow = {"1016_BONUS_three_anim", "1016_BONUS_three_anim", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.cyclePeriod = 2.5s,
                 .frame = {"1016_public_anim", "1014_public_anim_hit"},
                 .pulse = {0.6s, 0.6s, 0.6s},
                 .effects =
                     {
                         {.first = firstLowId, .last = lastLowId, .frame = true, .pulse = true},
                         figure(101606, "Animation1"),
                         figure(101607, "1016_101607_sickle_anim"),
                         figure(101608, "1016_101608_anim_hit"),
                         figure(101609, "1016_101609_anim_hit"),
                         {.first = WildId, .animation = wildFigure},
                     }},
        .pauses = {.nextAutoSpin = {1.1s, 0.1s}, .nextFreeSpin = {1.1s, 0.1s}, .afterBigWin = 0.5s},
        .freeSpins =
            {.trigger =
                 {.by = Trigger::By::bonusGameWayAbove0,
                  .autoSpins = {.atTrigger = true, .atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                  .celebration = {.symbol = BonusId,
                                  .animation = {"1016_191601_anim", "1016_19601_anim", {0, 7}},
                                  .cutAtLowerEdge = true,
                                  .duck = 2s,
                                  .lingers = false,
                                  .hidesLines = true},
                  .locksButtons = ButtonLock::freedForDance(),
                  .piles = Trigger::Piles::sink},
             .act = 3,
             .count = 4,
             .start = {.layout = "theme1016_fsstart",
                       .buttons = {"start_btn"},
                       .amountLabel = "numlabel",
                       .depth = SlotZorder::bigWinDepth,
                       .beneath = Beneath::shut},
             .end = {.layout = "theme1016_fsend",
                     .buttons = {"collect_btn", "close_btn"},
                     .amountLabel = "winlabel",
                     .countdownDrop = 290,
                     .beneath = Beneath::shut}},
        .bigWin = {.animation = "1016_bigwin_anim",
                   .big = {"1016_bigwin_anim_hit_appear", "1016_bigwin_anim_hit",
                           "1016_bigwin_anim_hit_disappear"},
                   .mega = {"1016_megawin_anim_hit_appear", "1016_megawin_anim_hit",
                            "1016_megawin_anim_hit_disappear"},
                   .digits = {"1016_number.png", {27, 48}},
                   .scorePlace = {1, (cy - 25) / cy},
                   // Over the machine and under the controls, until it jumps onto the win box.
                   .scoreDepth = 0,
                   .jumpDepth = 1,
                   .landingScale = 1,
                   .titleLeads = true,
                   .scoreTint = Color::hex(0xffff00),
                   .locksButtons = BigWinStyle::LocksButtons::never,
                   .titleOffset = {0, -200}},
        .stopButtonInGambler = true,
    };
}

}  // namespace glim::theme1016
