/*
 * Describes the five-reel theme as a single value, with the fairy family filling in the styles of
 * the free spins, the wheel and the big win. The dances and the big win are prepared first and
 * then handed over in the return. Reels and line pads are both measured from the screen's centre.
 */
#include "app/theme1021/Descriptor.h"

#include "app/machine/families/FairyFamily.h"

namespace glim::theme1021 {
namespace {

// The height of 20 over the centre is the middle of the reels: three rows of 157 make 471, which
// from an origin at -215 puts their middle at about 20.
LinePad pad(double x) {
    return {.position = {screenCenter().x + x, screenCenter().y + 20},
            .lines = 30,
            .image = "1021_line_plate.png",
            .depth = SlotZorder::resultLineDepth,
            .numberColor = Color::rgb(255, 255, 254),
            .numberSize = 24};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const fairy::Family family{"1021"};
    // One animation serves the whole range of plain symbols, the braces standing for the id:
    // 102103 plays 1021_102103_anim_active.
    const Animation symbol{"1021_card_anim", "1021_{}_anim_active", {0, -5}};
    // The dance stands 78 points below the top of its cell.
    const Celebration bonusDance =
        fairy::dance(BonusId, {"1021_162101_anim", "1021_162101_anim_active", {0, 0.5}});
    const Celebration scatterDance =
        fairy::dance(ScatterId, {"1021_192101_anim", "1021_192101_anim_active", {}}, {2s, 2s});
    BigWinStyle bigWin = family.bigWin("1021_bigwin_anim_loop", "1021_megawin_anim_loop", prizeDigits, 140);
    // Fully opaque, so the backdrop hides the reels behind the big win.
    bigWin.backdropOpacity = 255;
    // One step over the big win's own depth, which keeps the digits in front of it.
    bigWin.scoreDepth = SlotZorder::bigWinDepth + 1;
    bigWin.scoreScale = 0.8;

    // Five columns of 160 run from -400 to 400, and the clip of 822 is wider than that, while its
    // height of 460 is 11 points less than the rows. The wheel's start and end screens take the
    // same bonusDepth that the machine gives the wheel itself, so the three stay on one level.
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
                         // A later run's glow stands at the middle.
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
        .freeSpins = family.freeSpins(Trigger::By::scatterNum, scatterDance, ButtonLock::asDanceBegins()),
        // The coins that the winning spin piled fly to the counter as the bonus symbols begin to dance, the
        // piles gone at once.
        .bonus =
            family.wheel(bonusDance, Trigger::Piles::go, {.startDepth = bonusDepth, .endDepth = bonusDepth}),
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1021
