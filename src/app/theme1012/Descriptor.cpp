/*
 * Describes the theme by taking the popups and the rules for free spins and the bonus from
 * grove::Family, changing the fields that differ here, and setting them into one Theme beside the
 * board, scenery, win effects and big win. The order matters: a popup or dance is altered before
 * it is passed to the family call that builds rules from it, while fields of the finished rules
 * are altered afterwards.
 */
#include "app/theme1012/Descriptor.h"

#include "app/machine/families/GroveFamily.h"

namespace glim::theme1012 {

Theme describe() {
    const Vec2 center = screenCenter();
    const double height = screenSize().height;
    // Takes the distance from the middle of the screen. The height is a fixed 325, so the pads
    // keep to the board, which also stands at a fixed height, whatever the screen's size.
    const auto pad = [&](double x) {
        return LinePad{.position = {center.x + x, 325},
                       .lines = 40,
                       .image = "1012_spark_line_left.png",
                       .numberOffset = {25, 5},
                       .textScale = 0.9,
                       .depth = SlotZorder::wildLongDepth};
    };
    // Used for 101207 and 101208 only; 101209 has an entry of its own because its movement does
    // not bear its file's number.
    const Animation hit{"1012_{}_anim", "1012_{}_anim_hit"};
    const grove::Family family{"1012"};

    // The station's end pop-ups sound as they are pressed, and its free spins leave the coin piles as they
    // are.
    PopupStyle freeEnd = family.freeSpinEnd("collect_btn", "numlabel");
    // Has to be set before the next statement, which hands freeEnd to the free-spin rules.
    freeEnd.silent = false;
    FreeSpinRules freeSpins =
        family.freeSpins(grove::dance(ScatterId, {"1012_191201_anim", "1007_190701_anim_hit"}, 3s),
                         Trigger::Piles::left, family.start("fsstart", {"start_btn"}), freeEnd);
    PopupStyle bonusEnd = family.bonusEnd("winlabel", "timerlabel");
    // The bonus's end and start popups share depth 99 with the overlay on which
    // Machine::playBonusGame opens the wheel.
    bonusEnd.depth = 99;
    bonusEnd.silent = false;
    Celebration bonusDance = grove::dance(BonusId, {"1012_161201_anim", "1012_161201_anim_hit"}, 3s);
    // The same columns that the anticipation below checks for the bonus, columns135.
    bonusDance.columns = {1, 3, 5};
    // The bonus's coin piles go at once as the dance begins, and the lines are back after the game and take
    // their turns.
    BonusRules bonus = family.bonus(Trigger::By::bonusGameWayPresent, bonusDance, ButtonLock::never(),
                                    bonusEnd, Trigger::Piles::go, BonusRules::LinesAfter::shownAtOnce);
    bonus.hidesSidePanels = false;
    // The start popup is no argument of family.bonus, so it is set on the rules that the call
    // returned.
    bonus.start = family.start("mgstart", {"start_btn"});
    bonus.start.depth = 99;

    // The board is 5 by 165, or 825 wide, and its clip 812, so 13 points of the last column's cell
    // fall outside; the four rows of 118 make 472 and fit in the 474. The win effects cover 101201
    // to 101209 without a gap: the first six have no animation and pulse in a frame, and the rest
    // play a figure. Those six are also the ids from which Machine::readReply draws its decoys, so
    // moving lastDecoyId changes both which symbols pulse and which can stand in for a wild. The
    // wild's figure is the one that the refill's whirl uses.
    return {
        .id = CurTheme,
        .sheet = "theme1012.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 410, 88},
                 .cell = {165, 118},
                 .clip = {812, 474}},
        .symbols = {.Color_Max = Color_Max},
        .scenery =
            {
                {.image = "1012_sence.png", .position = center, .depth = SlotZorder::bg},
                {.image = "1012_backgroud.png",
                 .position = {center.x, 0},
                 .depth = SlotZorder::fgframe,
                 .anchor = {0.5, 0}},
                // Over the symbols' animations, under the win lines.
                {.image = "1012_side.png",
                 .position = {center.x, 0},
                 .depth = SlotZorder::wildLongDepth,
                 .anchor = {0.5, 0}},
                // A pop-up's title stands where this one does.
                {.image = "1012_title.png",
                 .position = {center.x, height - 84},
                 .depth = 1,
                 .tabletOnly = true,
                 .makesWay = true},
            },
        .pads = {pad(-460), pad(460)},
        .anticipation = {.bonus = CheckType::columns135,
                         .scatter = CheckType::columns2To4,
                         .glow = {"1012_anim_BONUS_three", "1014_anim_BONUS_three", {0, 3}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::always},
        .wins = {.cyclePeriod = 3.3s,
                 .frame = {"1012_public_anim", "1014_public_anim_hit"},
                 .pulse = {1s, 1s, 1s},
                 .effects =
                     {
                         {.first = firstLowId, .last = lastDecoyId, .frame = true, .pulse = true},
                         {.first = 101207, .last = 101208, .animation = hit, .hideCell = 3s},
                         // Its own file, with the movement of the symbol before it.
                         {.first = Color_Max,
                          .animation = {"1012_101209_anim", "1012_101208_anim_hit"},
                          .hideCell = 3s},
                         {.first = WildId, .animation = {wildFigure.name, wildFigure.movement, {3, -1}}},
                     }},
        .pauses = family.pauses(),
        .freeSpins = freeSpins,
        .bonus = bonus,
        .bigWin = {.animation = "1012_bigwin_anim",
                   .big = {.appear = "1012_bigwin_appear",
                           .loop = "1012_bigwin_hit",
                           .disappear = "1012_bigwin_disappear"},
                   .mega = {.appear = "1012_megawin_appear",
                            .loop = "1012_megawin_hit",
                            .disappear = "1012_megawin_disappear"},
                   .backdropOpacity = 200,
                   .digits = scoreDigits,
                   .scorePlace = {1, 1 - 144 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .scoreScale = 0.8,
                   .jumpScale = 1.2,
                   .landingScale = 0.8,
                   .haltScale = 0.8,
                   .scoreGrowth = 0.2s,
                   .countTime = 2s,
                   .loops = 2,
                   .fadeOut = 0.3s,
                   .locksButtons = BigWinStyle::LocksButtons::never},
    };
}

}  // namespace glim::theme1012
