/*
 * Assembles this theme from the settings that grove::Family supplies for the prefix 1023, and
 * changes only what differs here. The pop-up, bonus and big win styles are fetched first, adjusted
 * as local values, and then copied into the returned Theme beside the grid, scenery and win
 * effects.
 */
#include "app/theme1023/Descriptor.h"

#include "app/machine/families/GroveFamily.h"

namespace glim::theme1023 {

Theme describe() {
    const Vec2 center = screenCenter();
    const auto [width, height] = screenSize();
    // The origin is tied to the screen's centre, so the reels move with it on screens of other
    // sizes.
    const ReelGrid grid{
        .colnum = 5, .rownum = 4, .origin = center - Vec2{390, 230}, .cell = {155, 123}, .clip = {800, 490}};
    // Here x is a position on the screen, not an offset from the centre; 50 and width - 50 put the
    // two pads equally far from the edges.
    const auto pad = [&](double x) {
        return LinePad{
            .position = {x, center.y},
            .lines = 50,
            .image = "1023_bg_line_number.png",
            .digits = LinePad::Digits{
                .atlas = {"1023_number_2.png", {34, 49}}, .at = {58, 81}, .scale = 0.5, .grey = true}};
    };
    const grove::Family family{"1023"};

    PopupStyle freeStart = family.freeSpinStart("fstart", "play_btn", "fsnum_label");
    // Has to be set before freeSpins is built, which takes a copy.
    freeStart.depth = 99;
    // Free spins come only from the tokens, and the bonus's trigger has counted the auto spin already.
    // Won only by the token game.
    const FreeSpinRules freeSpins{
        .trigger = {.locksButtons = ButtonLock::never(), .piles = Trigger::Piles::left},
        .start = freeStart,
        .end = family.freeSpinEnd("play_btn", "win_label")};
    BonusRules bonus = family.bonusAskedAtStart(
        Trigger::By::bonusGameWayPresent, grove::dance(BonusId, {"162301_anim", "162301_anim_active"}),
        ButtonLock::asStartPopupOpens(), family.bonusEnd("score_label"));
    bonus.creditedWithFreeSpins = true;
    BigWinStyle bigWin = family.bigWin("_1", smallDigits, 70, grove::Family::Jump::alsoAfterCount);
    // Replaces the animation of the mega win alone; the rest stays as the family made it.
    bigWin.mega.animation = "1023_megawin_anim";

    // The background is one picture used twice: it is anchored by its right edge at the centre,
    // and the mirrored copy serves the other half. The effect delay and the three pulse times add
    // up to the cycle, 0.3 + 0.7 + 0.7 + 0.6 = 2.3s, so a change to one of them calls for a look
    // at the others. Symbols 102301 to 102308 share the frame and the pulse, while Color_Max and
    // the two wilds have animations of their own.
    return {
        .id = CurTheme,
        .sheet = "theme1023.plist",
        .grid = grid,
        .symbols = {.Color_Max = Color_Max},
        .scenery =
            {
                {.image = "1023_bg_1.jpg", .position = center, .depth = SlotZorder::bg, .anchor = {1, 0.5}},
                {.image = "1023_bg_1.jpg",
                 .position = center,
                 .depth = SlotZorder::bg,
                 .anchor = {1, 0.5},
                 .mirrored = true},
                {.image = "1023_bg_effect_19.png", .position = center, .depth = SlotZorder::bg},
                {.image = "1023_title.png",
                 .position = {center.x, height - 84},
                 .depth = 1,
                 .tabletOnly = true},
            },
        .pads = {pad(50), pad(width - 50)},
        .anticipation = {.bonus = CheckType::allColumns,
                         .glow = {"1023_column_effect", "1023_column_effect_loop", {0, 3}},
                         .hintsInAutoSpin = false,
                         .firstPairUpTo = 3,
                         .soundAgainAt = 3,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::always,
                         .inReplays = true,
                         .soundAgainWhereMade = true},
        .wins = {.cyclePeriod = 2.3s,
                 .effectDelay = 0.3s,
                 .frame = {"1023_single_effect", "1023_single_effect_loop"},
                 .pulse = {0.7s, 0.7s, 0.6s},
                 .effects =
                     {
                         {.first = 102301, .last = 102308, .frame = true, .pulse = true},
                         {.first = Color_Max,
                          .animation = {"102309_anim", "1023_anim_active", {0, -1}},
                          .hideCell = 2s},
                         {.first = WildId, .animation = {"112301_anim", "112301_anim_active", {0, -1}}},
                         {.first = SecondWildId, .animation = {"112302_anim", "112302_anim_active", {0, -1}}},
                     }},
        .pauses = family.pauses(),
        .freeSpins = freeSpins,
        .bonus = bonus,
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1023
