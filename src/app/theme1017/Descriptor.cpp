#include "app/theme1017/Descriptor.h"

#include "app/machine/families/FairyFamily.h"

namespace glim::theme1017 {
namespace {

// The line counts stand on strips at the screen's edges, a little above the middle.
LinePad pad(double x, std::string image) {
    const Vec2 center = screenCenter();
    return {.position = {center.x + x * (center.x - 20), center.y},
            .lines = 50,
            .image = std::move(image),
            .numberOffset = {0, 45},
            .depth = 9,
            .numberColor = Color::rgb(255, 255, 250),
            .numberSize = 32};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const fairy::Family family{"1017"};
    // The lanterns win the free spins, and their sound ducks the music for a second after the first.
    Celebration lanterns = fairy::dance(BonusId, {"191701_anim", "191701_anim_active_1"}, {2s, 1s});
    lanterns.duck = 1s;
    FreeSpinRules freeSpins =
        family.freeSpins(Trigger::By::bonusGameWayPresent, lanterns, ButtonLock::asDanceBegins());
    freeSpins.act = 3;
    freeSpins.panelIn = FreeSpinRules::PanelIn::atTriggerAndPress;
    freeSpins.count = 5;
    freeSpins.countByWay = {5, 10, 15, 25};
    freeSpins.scatterNumAlsoWins = true;
    freeSpins.batchLengthCounts = true;
    freeSpins.end.countdownDrop = 275;
    freeSpins.start.backdrop = freeSpins.end.backdrop = 200;
    BigWinStyle bigWin = family.bigWin("1017_bigwin_anim_active", "1017_megawin_anim_active",
                                       {"1017_number_2.png", {18, 30}}, 137);
    bigWin.scoreDepth = SlotZorder::bigWinDepth + 1;
    bigWin.scoreScale = 1.8;
    bigWin.jumpScale = 3.5;

    WinStyle wins{.cyclePeriod = 3.3s,
                  .frame = {"1017_single_effect", "1017_single_effect_loop"},
                  .effects = {{.first = 101701, .last = 101704, .frame = true, .pulse = true},
                              fairy::pictured(101705, "101705_anim_active", 1s),
                              fairy::pictured(101706, "101706_anum_active", 1s),
                              fairy::pictured(101707, "101707_anim_active", 1s),
                              fairy::pictured(101708, "101708_anim_actve", 1s),
                              fairy::pictured(101709, "101709_anim_actve", 1s),
                              {.first = WildId,
                               .animation = {"111701_anim", "111701_anim_actve_1"},
                               .then = "111701_anim_actve_2",
                               .hideCell = 1s}}};
    // Each symbol's effect goes as its picture comes back, a second later; the light frame stays.
    for (WinEffect& effect : wins.effects) effect.goesWithHide = effect.hideCell > 0s;

    return {
        .id = CurTheme,
        .sheet = "theme1017.plist",
        // On a tablet as on a wide screen: there the outer 13 points of the first and last columns lie
        // beyond the screen's edges, which their symbols leave clear.
        .grid = {.colnum = 6,
                 .rownum = 4,
                 .origin = {center.x - 525, center.y - 200},
                 .cell = {175, 115},
                 .clip = {1050, 445}},
        .symbols = {.Color_Max = Color_Max},
        .scenery = {{.image = "1017_bg.jpg", .position = center, .depth = SlotZorder::bg},
                    {.image = "1017_bg_2.png", .position = center, .depth = 9}},
        .pads = {pad(-1, "1017_bg_line_number_left.png"), pad(1, "1017_bg_line_number_right.png")},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1017_column_effect", "1017_column_effect_loop", {0, -10}},
                         .firstPairUpTo = 4,
                         .soundAgainAt = 4,
                         .firstGlowSound = 2s,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .glowScale = {1.02, 1.02}},
        .wins = wins,
        .pauses = {.nextFreeSpin = {1.5s, 0.1s}},
        .freeSpins = freeSpins,
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1017
