/*
 * Builds the Theme that Machine's constructor hands to SlotMachineLayer, so layout, symbols,
 * effects and pauses are set here as data. grove::Family supplies the rules for free spins, bonus
 * and big win; describe() changes single fields of these and joins them to the grid, the scenery
 * and the win effects. Machine overrides the behaviour that data cannot express, and shares some
 * names and offsets with this table.
 */
#include "app/theme1026/Descriptor.h"

#include "app/machine/families/GroveFamily.h"

namespace glim::theme1026 {

Theme describe() {
    const Vec2 center = screenCenter();
    // None of the orchard's pop-ups counts down: each waits for its button.
    const grove::Family family{"1026", false};
    FreeSpinRules freeSpins =
        family.freeSpins(grove::dance(ScatterId, {"192601_anim", "192601_anim_active"}), Trigger::Piles::sink,
                         family.freeSpinStart("fstart", "play_btn", "fsnum_label"),
                         family.freeSpinEnd("play_btn", "win_label"));
    // With each free spin asked for on its own, every reply brings a new count of spins left,
    // which Machine::readReply compares with the last one to notice a raise.
    freeSpins.source = FreeSpinRules::Source::oneAtATime;
    freeSpins.raiseSetsTotal = true;
    freeSpins.triggerShownAsFreeSpin = true;
    // timer_label shows no time: Machine::fillBonusEnd writes the apple game's multiplier into it.
    PopupStyle bonusEnd = family.bonusEnd("win_label", "timer_label");
    bonusEnd.depth = 99;
    bonusEnd.depthAfterBigWin = 100;
    BigWinStyle bigWin = family.bigWin("", bigDigits, 100, grove::Family::Jump::alsoAfterCount);
    bigWin.scorePlate = "1026_score_plate.png";
    // Machine.cpp has an equal offset for the sticky wilds; if the two differ, a wild's win
    // animation no longer sits on its sticky picture.
    const Vec2 lift{0, 3};
    const auto pad = [](Vec2 position) {
        return Picture{.image = "1026_bg_line_number_1.png",
                       .position = position,
                       .depth = 1,
                       .overlay = "1026_bg_line_number_3.png",
                       .overlayAt = {46, 65}};
    };

    // Six columns of 112 and four rows of 108 make 672 by 432, and clip follows that to within 2,
    // so a new cell size or count needs a new clip. Effects go by id: 102607 still gets the shared
    // frame and pulse, 102608 to 102610 an animation of their own. Designated initialisers must
    // keep the order in which the fields are declared.
    return {
        .id = CurTheme,
        .sheet = "theme1026.plist",
        .grid = {.colnum = 6,
                 .rownum = 4,
                 .origin = center - Vec2{246, 184},
                 .cell = {112, 108},
                 .clip = {670, 432}},
        .symbols = {.Color_Max = Color_Max},
        .scenery =
            {
                {.image = "1026_bg_1.jpg", .position = center, .depth = SlotZorder::bg},
                // The payline count is part of the pads' picture.
                pad(center + Vec2{-278, 0}),
                pad(center + Vec2{455, 0}),
                {.image = "1026_title.png",
                 .position = {center.x + 104, center.y + 290},
                 .depth = 1,
                 .tabletOnly = true},
            },
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1026_column_effect_anim", "1026_column_effect_loop", lift},
                         .hintsInAutoSpin = false,
                         .firstPairUpTo = 4,
                         .soundAgainAt = 3,
                         .freeSpinTriggerHolds = false,
                         .soundAgainWhereMade = true},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.3s,
                 .frame = {"1026_single_effect_anim", "1026_single_effect_loop"},
                 .pulse = {0.7s, 0.7s, 0.6s},
                 .effects =
                     {
                         {.first = 102601, .last = 102607, .frame = true, .pulse = true},
                         {.first = 102608,
                          .last = Color_Max,
                          .animation = {"{}_anim", "{}_anim_active", lift},
                          .hideCell = 2s},
                         {.first = WildId, .animation = {"112601_anim", "112601_anim_active", lift}},
                         {.first = BonusId, .animation = {"162601_anim", "162601_anim_loop", lift}},
                     }},
        .pauses = family.pauses(),
        .freeSpins = freeSpins,
        .bonus = family.bonusAskedAtStart(Trigger::By::bonusGameWayAbove0,
                                          grove::dance(BonusId, {"162601_anim", "162601_anim_loop"}),
                                          ButtonLock::asStartPopupOpens(), bonusEnd),
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1026
