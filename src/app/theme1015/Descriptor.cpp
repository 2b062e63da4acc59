/*
 * Builds the Theme that the machine's constructor hands to its base layer. The falls family
 * supplies the pop-ups, the bonus rules, the big win, the pauses and the free spins; this code
 * adjusts some of those values first and then puts them into one result with the grid, the pads
 * and the wins. The screen's centre is read on each call, so the places suit the screen as it is
 * then.
 */
#include "app/theme1015/Descriptor.h"

#include "app/machine/families/FallsFamily.h"

namespace glim::theme1015 {
namespace {

// The braces in both names stand where the symbol's id belongs, so one pattern serves 101506 to
// 101508. The tall symbol and the wild have movements named in another way, which is why they get
// written-out entries in the list of effects.
WinEffect creature(CellId id) {
    return {.first = id, .animation = {"1015_{}_anim", "1015_{}_anim__active_1"}};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Animation celebrationOfBonus{"1015_161501_anim", "1015_161501_anim_active_1"};
    // Used twice below: as the overlay on winning scatters and as the dance that leads into the
    // free spins. A change here alters both.
    const Animation celebrationOfScatter{"1015_191501_anim", "1015_191501_anim_active_1"};

    // The pop-ups stand at once, on a board of driftwood; none of them slides.
    const falls::Family family{"1015"};

    PopupStyle freeStart = family.start("fsstart", {"start_btn"}, "num_label");
    freeStart.plainDigits = true;
    freeStart.depth = 99;
    BonusRules bonus =
        family.bonus({.symbol = BonusId, .animation = celebrationOfBonus, .duck = 2s}, "timer_label");
    bonus.hud.goes = BonusRules::Hud::Goes::never;
    bonus.linesAfter = BonusRules::LinesAfter::inTheirTurns;
    bonus.end.groupedBet = true;
    BigWinStyle bigWin = family.bigWin(sandDigits, "_loop_1");
    // The place is a factor of the screen's centre, not a point: 1 keeps the middle across, and
    // the second factor lowers the score by 120 points. With a centre 320 high it is 200 / 320 =
    // 0.625.
    bigWin.scorePlace = {1, (center.y - 120) / center.y};
    bigWin.jumpScale = 1.4;
    bigWin.landingScale = 1;
    bigWin.countTime = 3s;
    bigWin.scoreTint = Color::rgb(255, 255, 0);
    bigWin.titleFadeOut = 0.3s;

    // The grid's numbers depend on each other. Five cells of 159 make 795, so an origin 398 left
    // of the centre puts the reels in the middle; four rows of 121 make 484, just under the clip's
    // 487. A new cell size needs a new origin and clip too.
    return {
        .id = CurTheme,
        .sheet = "theme1015.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 398, center.y - 228},
                 .cell = {159, 121},
                 .clip = {790, 487}},
        .symbols = {.Color_Max = TallId, .tall = {{TallId, 4}}},
        .pads = {{.position = center - Vec2{472, 0},
                  .lines = 40,
                  .image = "1015_bg_line_number.png",
                  .numberOffset = {22, 12}},
                 {.position = center + Vec2{472, 0},
                  .lines = 40,
                  .image = "1015_bg_line_number.png",
                  .numberOffset = {22, 12}}},
        .anticipation = {.bonus = CheckType::columns135,
                         .scatter = CheckType::columns2To4,
                         .glow = {"1015_column_effect", "1015_column_effect_loop", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst,
                         .laterGlowOffset = Vec2{}},
        .wins = {.cyclePeriod = 2.1s,
                 .effectDelay = 0.25s,
                 .frame = {"1015_normal_effect", "1015_single_effect_loop"},
                 .clipToReels = true,
                 .framesClipToReels = true,
                 .effects =
                     {
                         {.first = firstLowId, .last = 101505, .frame = true, .pulse = true},
                         creature(101506),
                         creature(101507),
                         creature(101508),
                         {.first = TallId,
                          .animation = {"1015_101509_anim", "1015_101509_effect_anim_active_1"}},
                         {.first = WildId, .animation = {"1015_111501_anim", "1015_111501_anim_active_1"}},
                         // Over the window's edge: its own celebration's, not a symbol's effect.
                         {.first = ScatterId, .overlay = celebrationOfScatter},
                     }},
        .pauses = family.pauses(),
        .freeSpins = family.freeSpins(
            {.symbol = ScatterId, .animation = celebrationOfScatter, .duck = 2s, .lingers = false}, freeStart,
            family.end("fsend", {"collect_btn", "close_btn"}, "numlabel")),
        .bonus = bonus,
        .bigWin = bigWin,
        .wildRepeats = Repeats::kept,  // a ray for each time that the server names a cell
    };
}

}  // namespace glim::theme1015
