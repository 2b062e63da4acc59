/*
 * Gathers what sets this machine apart into one Theme value, worked out from the screen's size and
 * the kind of device at the time of the call. Styles that need changes are first taken from the
 * family, altered as locals and then placed in the returned aggregate, so an alteration has to
 * come before the return. Machine is built on describe() and adds the token game, whose layout and
 * timing are kept in its own layers.
 */
#include "app/theme1013/Descriptor.h"

#include "app/machine/families/ManorFamily.h"
#include "app/publicdata/Config.h"

namespace glim::theme1013 {

Theme describe() {
    const manor::Family family{"1013"};
    const Vec2 center = screenCenter();
    const double height = screenSize().height;
    const bool tablet = config().Device_Is_Ipad;
    // The two pads differ in x alone, so their plates stay level and equally far from the centre.
    const auto pad = [&](double x) {
        return LinePad{.position = center + Vec2{x, 0},
                       .lines = 40,
                       .image = "1013_bg_line_number.png",
                       .numberOffset = {20, 0},
                       .tint = Color::rgb(235, 200, 20)};
    };
    // Shared by the free-spin trigger and the scatter's win effect, which therefore play the same
    // movement.
    const Animation scatter{"1013_191301_anim", "1013_191301_anim_actve_2"};

    Trigger freeSpinTrigger =
        family.freeSpinTrigger({.symbol = ScatterId, .animation = scatter, .duck = 2s, .lingers = false},
                               ButtonLock::freedForDance());
    PopupStyle freeSpinStart = family.start("fsstart", "num_label");
    freeSpinStart.plainDigits = true;

    PopupStyle bonusEnd = family.end("miniend", "win_label", {"start_btn", "close_btn"});
    // The base is what Machine::readBonus sets, the sum of the values on the opened stalls;
    // timer_label carries the bet in this layout, not a time.
    bonusEnd.baseLabel = "score_label";
    bonusEnd.betLabel = "timer_label";

    BigWinStyle bigWin = family.bigWin("_loop_1", smallDigits, BigWinStyle::LocksButtons::never);
    bigWin.backdropOpacity = 160;
    bigWin.scoreDepth = SlotZorder::bigWinDepth + 1;
    // The place is a multiple of the centre's coordinates, so dividing by center.y turns points
    // into such a share: with center.y at 320, 1 - 120 / 320 is 0.625, a height of 200, which is
    // 120 points below the centre.
    bigWin.scorePlace = {1, 1 - 120 / center.y};
    bigWin.scorePlate = "1013_score_plate.png";
    bigWin.jumpScale = 1.3;
    bigWin.landingScale = 1;
    bigWin.haltScale = 0.8;
    bigWin.loops = 3;

    // The coins that the winning spin piled fly to the counter as the bonus symbols begin to dance, the piles
    // sinking as they go.
    Trigger bonusTrigger = family.bonusTrigger(Trigger::By::bonusGameWayPresent, TriggerBigWin::shownFirst,
                                               {.symbol = BonusId,
                                                .animation = {"1013_161301_anim", "1013_161301_anim_actve_2"},
                                                .columns = {2, 3, 4},
                                                .duck = 2s},
                                               ButtonLock::never(), Trigger::Piles::sink);

    // The clip starts at center.x - 398 and is 788 wide, so its middle is center.x - 4, where the
    // frame stands; four rows of 121 make 484, and half of that is the 242 in the frame's height.
    // Moving the origin therefore means moving the frame too. The plain symbols' effect stops at
    // 101309 because 101310, the tall one, has an animation of its own. The bonus symbol has no
    // win effect here; its dance is in bonusTrigger.
    return {
        .id = CurTheme,
        .sheet = "theme1013.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 398, tablet ? 92.0 : 88.0},
                 .cell = {160, 121},
                 .clip = {788, tablet ? 484.0 : 486.0}},
        .symbols = {.Color_Max = Color_Max, .slotType = SlotType::withTallPlain, .tall = {{Color_Max, 2}}},
        .scenery =
            {
                centredHalf("1013_bg.jpg", SlotZorder::bg),
                centredHalf("1013_bg.jpg", SlotZorder::bg, true),
                // Its opening is the reels' clip, which stands 4 points left of the screen's centre.
                {.image = "1013_frame.png",
                 .position = {center.x - 4, (tablet ? 92 : 88) + 242.0},
                 .depth = SlotZorder::fgframe},
                // Over the arch, where a tablet leaves room under the top bar; the pop-ups' titles would
                // stand right beneath it.
                {.image = "1013_title.png",
                 .position = {center.x, height - 86},
                 .depth = SlotZorder::resultLineDepth + 1,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-442), pad(442)},
        .anticipation =
            family.anticipation(family.columnGlow({0, 10}), AnticipationStyle::InFreeSpins::afterFirst),
        .wins = {.cyclePeriod = 1.8s,
                 .frame = {"1013_single_effect", "1013_single_effect_active_1"},
                 .effects =
                     {
                         {.first = 101301, .last = 101309, .frame = true, .pulse = true},
                         {.first = Color_Max,
                          .animation = {"1013_101310_anim", "1013_101310_anim_active_2", {0, -0.5}}},
                         {.first = WildId, .animation = {"1013_111301_anim", "1013_111301_anim_active_2"}},
                         {.first = ScatterId, .animation = scatter},
                     }},
        .pauses = {.freeStop = Stop::afterBoard,
                   .nextAutoSpin = {1.1s, 0.1s},
                   .nextFreeSpin = {1.1s, 0.1s},
                   .afterBigWin = 0.5s},
        .freeSpins = {.trigger = freeSpinTrigger,
                      .act = 4,
                      .start = freeSpinStart,
                      .end = family.end("fsend", "numlabel")},
        .bonus = {.trigger = bonusTrigger,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .linesAfter = BonusRules::LinesAfter::shownAtOnce,
                  .end = bonusEnd},
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1013
