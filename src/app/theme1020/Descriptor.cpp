/*
 * Builds the whole description of the six-reel theme as one value: layout, symbols, scenery, win
 * effects and the rules of its features. The grove family supplies the common styles, and the
 * locals above the return adjust the few that differ here. The reels are placed from the screen's
 * centre, the line pads from its side edges.
 */
#include "app/theme1020/Descriptor.h"

#include "app/machine/families/GroveFamily.h"

namespace glim::theme1020 {

Theme describe() {
    const Vec2 center = screenCenter();
    const auto [width, height] = screenSize();
    // Six columns of 153 make 918 points and four rows of 122 make 488, so the clip of 922 by 490
    // leaves a few points to spare. A change of cell size has to be carried into the origin and
    // the clip too.
    const ReelGrid grid{
        .colnum = 6, .rownum = 4, .origin = center - Vec2{460, 230}, .cell = {153, 122}, .clip = {922, 490}};
    // The number stands at 0.46 of the plank's height.
    constexpr double plankHeight = 104;
    // The x is a place on the screen, not an offset from the centre. The number's offset comes to
    // (0.46 - 0.5) * 104 = -4.16, a little under the plank's middle.
    const auto pad = [&](double x, std::string image) {
        return LinePad{.position = {x, center.y},
                       .lines = 50,
                       .image = std::move(image),
                       .numberOffset = {0, (0.46 - 0.5) * plankHeight},
                       .numberColor = Color::white(),
                       .numberSize = 25};
    };
    const grove::Family family{"1020"};

    PopupStyle bonusEnd = family.bonusEnd("winlabel", "timerlabel");
    bonusEnd.groupedBet = true;
    Celebration bonusDance = grove::dance(BonusId, {"162001_anim", "162001_anim_active"});
    // These are the columns that the bonus anticipation below checks as columns246; keep the two
    // in step.
    bonusDance.columns = {2, 4, 6};
    BigWinStyle bigWin = family.bigWin("_active", smallDigits, 60, grove::Family::Jump::afterLoop);
    bigWin.scorePlate = "1020_score_plate.png";
    bigWin.scoreScale = 1.6;

    // The win effects go by ranges of ids: 102001 to 102005 share a pulsing frame, 102006 to
    // Color_Max have animations of their own, and the wild has a separate entry. A new symbol id
    // must fall within one of them to get an effect.
    return {
        .id = CurTheme,
        .sheet = "theme1020.plist",
        .grid = grid,
        .symbols = {.Color_Max = Color_Max, .tall = {{BonusId, 2}}},
        .scenery =
            {
                {.image = "1020_bg.png", .position = center, .depth = SlotZorder::bg},
                {.image = "1020_bg_2.png", .position = {center.x, center.y - 2 * 122}, .depth = 1},
                // Over the clearing, where a tablet leaves room above the reels.
                {.image = "1020_title.png",
                 .position = {center.x, height - 84},
                 .depth = 1,
                 .tabletOnly = true},
            },
        .pads = {pad(50, "1020_bg_line_number_left.png"), pad(width - 50, "1020_bg_line_number_right.png")},
        .anticipation = {.bonus = CheckType::columns246,
                         .scatter = CheckType::columns135,
                         .glow = {"1020_column_effect", "1020_column_effect_loop", {0, 3}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::always},
        .wins = {.frame = {"1020_single_effect_anim", "1020_single_effect_loop"},
                 .effects =
                     {
                         {.first = 102001, .last = 102005, .frame = true, .pulse = true},
                         {.first = 102006,
                          .last = Color_Max,
                          .animation = {"{}_anim", "{}_anim_active", {0, -1}},
                          .hideCell = 1.7s},
                         {.first = WildId, .animation = {"112001_anim", "112001_anim_active", {0, -1}}},
                     }},
        .pauses = family.pauses(),
        .freeSpins =
            family.freeSpins(grove::dance(ScatterId, {"192001_anim", "192001_anim_active"}),
                             Trigger::Piles::sink, family.freeSpinStart("fsstart", "start_btn", "numlabel"),
                             family.freeSpinEnd("collect_btn", "numlabel")),
        .bonus = family.bonus(Trigger::By::bonusGameWayPresent, bonusDance, ButtonLock::never(), bonusEnd,
                              Trigger::Piles::sink, BonusRules::LinesAfter::standStill),
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1020
