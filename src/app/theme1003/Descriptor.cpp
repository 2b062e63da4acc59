/*
 * Builds the Theme that MachineOf<describe> in Machine.h is made from, one value holding the
 * layout, the win effects and the rules of free spins and bonus. A manor::Family made with "1003"
 * supplies ready styles, and describe() changes the copies where this machine differs. The
 * pop-ups, the big win and the bonus trigger are finished first, then placed in the returned
 * aggregate. Positions are reckoned from the screen's centre, so grid, scenery and line pads have
 * to be moved together.
 */
#include "app/theme1003/Descriptor.h"

#include "app/machine/families/ManorFamily.h"
#include "app/publicdata/Config.h"

namespace glim::theme1003 {

Theme describe() {
    const manor::Family family{"1003"};
    const Vec2 center = screenCenter();
    // Both pads differ in x alone. The cells reach 400 to either side of the centre, so pads at
    // -432 and 432 have their positions 32 beyond the outer columns.
    const auto pad = [&](double x) {
        return LinePad{.position = center + Vec2{x, 0},
                       .lines = 40,
                       .image = "1003_line_pad.png",
                       .captionOffset = Vec2{0, 2}};
    };
    // Four rows of 118 make 472, which leaves 8 of the 480 high clip for the edge of a fifth row;
    // four of 121 make 484 and fill it. The beam's height is worked out from this value too, 232
    // or 244 above the centre, so it follows a change made here.
    const double cellHeight = config().Device_Is_Ipad ? 121 : 118;
    // One animation serves both ranges of ordinary symbols, 100301 to 100305 and 100306 to 100309;
    // the second range adds a clip of its own.
    const Animation card{"1003_card_anim", "1003_{}_anim_active", {2, 2}};

    PopupStyle bonusStart = family.start("mgstart");
    bonusStart.depth = SlotZorder::bigWinDepth;
    // The prize before the bet multiplier, and the multiplier followed by "X".
    PopupStyle bonusEnd = family.end("mgend", "win_label");
    // The same depth as Machine::playBonusGame gives the PyramidGame. The base shown here is the
    // score that Machine hands to setBonusBase once the game has ended.
    bonusEnd.depth = 99;
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "timer_label";
    bonusEnd.groupedBet = true;
    bonusEnd.betSuffix = "X";
    BigWinStyle bigWin = family.bigWin("_loop", prizeDigits, BigWinStyle::LocksButtons::never);
    bigWin.clip = Size{714, 420};
    bigWin.scoreDepth = 1;  // above the controls
    bigWin.countTime = 1.7s;
    bigWin.hold = 2s;

    // The coins that the winning spin piled fly to the counter as the bonus symbols begin to dance, the piles
    // gone at once.
    Trigger bonusTrigger = family.bonusTrigger(Trigger::By::bonusGameWayPresent, TriggerBigWin::shownFirst,
                                               {.symbol = BonusId,
                                                .animation = {"1003_160101_anim", "1003_160101_anim_active"},
                                                .columns = {2, 3, 4},
                                                .clipToReels = true},
                                               ButtonLock::never(), Trigger::Piles::go);

    // Designated initialisers have to keep the order in which Theme declares its fields, and a
    // field left out takes its default. The grid is 5 x 160 = 800 wide, so an origin 400 left of
    // the centre centres it, and the clip of 822 leaves 22 to spare.
    return {
        .id = 1003,
        .sheet = "theme1003.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = center - Vec2{400, 240},
                 .cell = {160, cellHeight},
                 .clip = {822, 480}},
        .symbols = {.Color_Max = 100309, .tall = {{BonusId, 2}}},
        .scenery =
            {
                {.image = "bg_1003.jpg", .position = center, .depth = SlotZorder::bg},
                centredHalf("temple.png", SlotZorder::fgframe),
                centredHalf("temple.png", SlotZorder::fgframe, true),
                // Where the window is higher than four rows, this hides the edge of a fifth.
                {.image = "1003_beam.png",
                 .position = center + Vec2{0, 4 * cellHeight - 240},
                 .depth = SlotZorder::effectDepth,
                 .anchor = {0.5, 0}},
                {.image = "1003_name.png",
                 .position = center + Vec2{0, 284},
                 .depth = SlotZorder::fgframe,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-432), pad(432)},
        .anticipation =
            family.anticipation(family.columnGlow({0, 10}), AnticipationStyle::InFreeSpins::always),
        .wins =
            {.frame = {"1003_single_effect", "1003_single_effect_loop", {0, 10}},
             .clipToReels = true,
             .effects =
                 {
                     {.first = 100301, .last = 100305, .animation = card, .frame = true, .hideCell = 1.7s},
                     {.first = 100306,
                      .last = 100309,
                      .animation = card,
                      .clip = Rect{{-60, -40}, {134, 94}},
                      .frame = true},
                     {.first = WildId, .animation = {"1003_110301_anim", "1003_110301_anim_active", {0, 15}}},
                 }},
        .pauses = {.nextAutoSpin = {1s, 0.1s}, .nextFreeSpin = {1s, 0.1s}},
        .freeSpins = {.trigger = family.freeSpinTrigger(
                          {.symbol = ScatterId,
                           .animation = {"1003_190301_anim", "1003_190301_anim_active"},
                           .frame = {"1003_190301_anim", "1003_190301_anim_active_frame"},
                           .lingers = true},
                          ButtonLock::freedForDance()),
                      .start = family.start("fsstart", "numlabel"),
                      .end = family.end("fsend", "numlabel")},
        // After the game the lines fade in afresh, and then take their turns.
        .bonus = {.trigger = bonusTrigger,
                  .linesAfter = BonusRules::LinesAfter::fadedIn,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1003
