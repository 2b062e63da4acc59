/*
 * Builds this machine's Theme mostly from the pieces its family shares: the family object and
 * helpers supply the dances, free spins, wheel bonus and big win, and the code here adds grid,
 * scenery, pads and timings. The dances and the big win are prepared first, since the returned
 * value takes them in.
 */
#include "app/theme1019/Descriptor.h"

#include "app/machine/families/FairyFamily.h"

namespace glim::theme1019 {
namespace {

// Leaves 0.25 s of the cycle. The four pictured symbols and the wild share it, and cyclePeriod is
// written separately below, so change both together.
constexpr Seconds hiddenUnderEffect = 3.05s;  // the cycle's 3.3 s, less the lead-in of its effects

// The sign of x tells the side: at -450 the number shifts 2 points right, at 450 it shifts 2 left,
// each time towards the reels.
LinePad pad(double x) {
    return {.position = {screenCenter().x + x, screenCenter().y + 24},
            .lines = 40,
            .image = "1019_bg_line_number.png",
            .numberOffset = {x < 0 ? 2.0 : -2.0, 10},
            .depth = 9,
            .numberColor = Color::rgb(255, 255, 254),
            .numberSize = 32};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    // Takes the theme's number as text, apart from CurTheme, so the two must agree.
    const fairy::Family family{"1019"};
    // The rainbow stands 62 points below the top of its cell.
    const Celebration bonusDance = fairy::dance(BonusId, {"161901_anim", "161901_anim_active_1", {0, -0.5}});
    const Celebration scatterDance =
        fairy::dance(ScatterId, {"191901_anim", "191901_anim_active_1", {-1, -5}}, {2s, 2s});
    BigWinStyle bigWin =
        family.bigWin("1019_bigwin_anim_loop_1", "1019_megawin_anim_loop_1", prizeDigits, 55);
    // These assignments replace what the family's style came with, so they must follow the call
    // that builds it and precede the return that copies it.
    bigWin.countTime = 3s;
    bigWin.afterBonus = BigWinStyle::Stand{.onScene = true};  // the wheel's
    bigWin.scoreDepth = 20;

    // Five columns of 157 make 785 points, hence the origin 393 left of the centre. Four rows of
    // 123 make 492, and starting 227 below the centre puts their middle 19 above it.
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
        .scenery = {centredHalf("1019_bg.jpg", SlotZorder::bg),
                    centredHalf("1019_bg.jpg", SlotZorder::bg, true)},
        .pads = {pad(-450), pad(450)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1019_column_effect", "1019_column_effect_loop", {}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.cyclePeriod = 3.3s,
                 .frame = {"1019_single_effect_anim", "1019_single_effect_loop"},
                 .effects = {{.first = 101901, .last = 101906, .frame = true, .pulse = true},
                             fairy::pictured(101907, "101907_anim_active_1", hiddenUnderEffect, {-3, 0}),
                             fairy::pictured(101908, "101908_anim_actve_1", hiddenUnderEffect, {-3, -2}),
                             fairy::pictured(101909, "101909_anim_active_1", hiddenUnderEffect, {-3, 0}),
                             fairy::pictured(PotOfGold, "101910_anim_active_1", hiddenUnderEffect, {1, 0}),
                             {.first = WildId,
                              .animation = {"111901_anim", "111901_anim_actve_1", {1, 2}},
                              .hideCell = hiddenUnderEffect}}},
        .pauses = {.nextAutoSpin = {1.5s, 0.5s}, .nextFreeSpin = {1.5s, 0.5s}, .beforeFreeSpinEnd = 1.5s},
        .freeSpins = family.freeSpins(Trigger::By::scatterNum, scatterDance, ButtonLock::asDanceBegins()),
        // Unlike the glade's, the hollow's bonus leaves the winning spin's coin piles to its count-up.
        .bonus = family.wheel(bonusDance, Trigger::Piles::left, {.endDepth = 99, .betFromTotal = true}),
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1019
