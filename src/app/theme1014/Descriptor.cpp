/*
 * Puts together the Theme of the falls: the family supplies the pop-ups, bonus, big win and
 * pauses, describe() alters some of them, and the result is returned as one value. Machine's
 * constructor hands it to SlotMachineLayer and then adds the scenery, the water and the line
 * plates itself.
 */
#include "app/theme1014/Descriptor.h"

#include "app/machine/families/FallsFamily.h"

namespace glim::theme1014 {
namespace {

// Each tall symbol's effect sits a little off the line between its two cells, where its picture's middle is.
WinEffect tallEffect(CellId id, Vec2 nudge) {
    // Nothing here fills the braces: the pattern is passed on as it stands, the same for the five
    // tall symbols, which differ in id and nudge alone.
    return {.first = id, .animation = {"1014_{}_anim", "1014_{}_anim_hit", nudge}};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const Animation celebrationOfBonus{"1014_161401_anim", "1014_161401_anim"};
    const Animation celebrationOfScatter{"1014_191401_anim", "1014_191401_anim"};

    // The four pop-ups rise from below on a panel of wet stone, to the splash of water on it.
    const falls::Family family{"1014", "bgimg", "shiban"};

    PopupStyle freeEnd = family.end("fsend", {"start_btn", "close_btn"}, "win_label");
    freeEnd.pressDucks = false;
    BonusRules bonus = family.bonus(
        {.symbol = BonusId, .animation = celebrationOfBonus, .columns = {2, 3, 4}, .duck = 4s}, "time_label");
    // Machine splits its way in to suit this: enterBonus lifts the reels out, the HUD leaves, and
    // finishEntry then grows the frame.
    bonus.hud.goes = BonusRules::Hud::Goes::afterEntry;
    bonus.linesAfter = BonusRules::LinesAfter::gone;
    // The loop below alters the four styles through pointers, so it must run before they are
    // handed over in the return.
    PopupStyle freeStart = family.start("fsstart", {"start_btn"});
    // All four stand among the machine's layers, under the controls.
    for (PopupStyle* popup : {&freeStart, &freeEnd, &bonus.start, &bonus.end}) popup->onMachine = true;
    BigWinStyle bigWin = family.bigWin(jarDigits, "_hit", "_disappear");
    // A share of the centre's height again stands for points: at a center.y of 320 it is 0.5,
    // which puts the score 160 points above the bottom edge. The title's offset, 90 - center.y,
    // cancels the centre in the same way and leaves 90.
    bigWin.scorePlace = {1, 160 / center.y};
    bigWin.endsWithTitle = true;
    bigWin.titleOffset = {0, 90 - center.y};

    // Five columns of 141 make 705 and four rows of 117 make 468, just inside the clip of 710 by
    // 471. A tall symbol needs its entry in .tall as well as its effect. The bonus anticipation
    // covers columns 2 to 4, the same as its trigger.
    return {
        .id = CurTheme,
        .sheet = "theme1014.plist",
        // The reels stand at one height on every screen.
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 352, 89},
                 .cell = {141, 117},
                 .clip = {710, 471}},
        .symbols = {.Color_Max = lastTallId,
                    .slotType = SlotType::withTallPlain,
                    .tall = {{101406, 2}, {101407, 2}, {101408, 2}, {101409, 2}, {101410, 2}}},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1014_anim_BONUS_three", "1014_anim_BONUS_three", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.25s,
                 .frame = {"1014_public_anim", "1014_public_anim_hit", {5, 10}},
                 .clipToReels = true,
                 .framesClipToReels = true,
                 .effects =
                     {
                         {.first = firstLowId, .last = 101405, .frame = true, .pulse = true},
                         tallEffect(101406, {-1, 0}),
                         tallEffect(101407, {-0.2, -2}),
                         tallEffect(101408, {-0.5, -1}),
                         tallEffect(101409, {0.4, -1.2}),
                         tallEffect(101410, {-0.2, -2}),
                         {.first = WildId, .animation = {"1014_111401_anim", "1014_111401_anim_hit", {0, 4}}},
                         {.first = ScatterId,
                          .overlay = celebrationOfScatter,  // past the window's edge
                          .overlayDepth = SlotZorder::effectDepth},
                     }},
        .pauses = family.pauses(),
        .freeSpins = family.freeSpins(
            {.symbol = ScatterId, .animation = celebrationOfScatter, .duck = 4s, .lingers = true}, freeStart,
            freeEnd),
        .bonus = bonus,
        .bigWin = bigWin,
        .stopPanelInFreeSpins = true,
    };
}

}  // namespace glim::theme1014
