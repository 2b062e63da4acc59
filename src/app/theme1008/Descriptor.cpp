#include "app/theme1008/Descriptor.h"

#include "app/machine/families/ManorFamily.h"

namespace glim::theme1008 {
namespace {

// Each picture is the left half of what it shows, and meets its mirror image at the screen's centre.
std::vector<Picture> scenery(Vec2 center) {
    const Picture halves[] = {
        {"1008_bg.jpg", center, SlotZorder::bg, {1, 0.5}},
        {"1008_bg_2.png", center + Vec2{0, 190}, SlotZorder::gunDepth, {1, 0}},
    };
    std::vector<Picture> pictures;
    for (Picture half : halves) {
        pictures.push_back(half);
        half.mirrored = true;
        pictures.push_back(half);
    }
    pictures.push_back({.image = "1008_name.png",
                        .position = center + Vec2{0, 300},
                        .depth = SlotZorder::gunDepth + 1,
                        .tabletOnly = true});
    return pictures;
}

LinePad pad(double x) {
    return {.position = screenCenter() + Vec2{x, 0},
            .lines = 30,
            .image = "1008_bg_line_number.png",
            .numberOffset = {0, 10},
            .depth = 9,
            .numberColor = Color::rgb(255, 255, 254),
            .numberSize = 32};
}

}  // namespace

Theme describe() {
    const manor::Family family{"1008"};
    const Vec2 center = screenCenter();
    const std::string dinosaur = "1008_{}_anim";

    AnticipationStyle anticipation =
        family.anticipation(family.columnGlow(), AnticipationStyle::InFreeSpins::afterFirst);
    anticipation.glowByColumn = {
        {}, {}, {}, {}, {0, 3}};  // the scatters' run, on the last column, stands higher

    // A quarter of a point left of the anchor, the first column's 100 points back to the right and the last
    // column's 7 points further left.
    Trigger freeSpinTrigger =
        family.freeSpinTrigger({.symbol = ScatterId,
                                .animation = {"190801_effect_anim", "190801_effect_anim_active", {-0.25, 0}},
                                .nudges = {100, 0, 0, 0, -7},
                                .soundAfter = {0, 1, 2},
                                .opening = {3s, 3s},
                                .lingers = false},
                               ButtonLock::freedThroughFreeSpins());
    freeSpinTrigger.bigWin = TriggerBigWin::shownFirst;
    FreeSpinRules freeSpins = family.freeSpins(freeSpinTrigger, "freeSpinCount", "freespinWin");
    freeSpins.end.countdownDrop = 290;
    // The lobby's button and those beside it can be used under the end pop-up too, which is a plain layer.
    freeSpins.end.beneath = Beneath::live;
    // Above the coin piles and the level-up windows, and the bonus's start screen a step higher.
    freeSpins.start.depth = freeSpins.end.depth = 16;

    BonusRules bonus = family.bonus(
        family.bonusTrigger(Trigger::By::bonusGameWayAbove0, TriggerBigWin::shownFirst,
                            {.symbol = BonusId,
                             .animation = {"1008_160801_anim", "1008_160801_anim_active2", {-0.25, 0}},
                             .columns = {2, 3, 4},
                             .soundAfter = {0, 1, 2, 3}},
                            ButtonLock::asDanceBegins(), Trigger::Piles::left),
        "1008_ui_btn_paly_btn", "btn_tag", "baseWin");
    bonus.hud = {.goes = BonusRules::Hud::Goes::never};
    bonus.start.depth = 25;
    // Every pop-up darkens the whole screen behind it.
    for (PopupStyle* popup : {&freeSpins.start, &freeSpins.end, &bonus.start, &bonus.end})
        popup->backdrop = 200;

    BigWinStyle bigWin = family.bigWin("_loop_1", prizeDigits, BigWinStyle::LocksButtons::atOnce);
    // The stones' result turns the lobby's buttons on, and their show leaves them so.
    bigWin.bonusLocksButtons = BigWinStyle::LocksButtons::never;
    bigWin.stand.depth = SlotZorder::freeSpinDepth;
    bigWin.afterBonus =
        BigWinStyle::Stand{.onScene = true, .depth = SlotZorder::freeSpinDepth};  // the stones'
    bigWin.scoreDepth = SlotZorder::bigWinDepth + 10;
    bigWin.backdropOpacity = 0;  // the valley stays in sight behind the title
    bigWin.scorePlace = {1, 1 - 140 / center.y};
    bigWin.scorePlate = "1008_score_plate.png";
    bigWin.countTime = 3s;
    bigWin.hold = 2s;

    return {
        .id = 1008,
        .sheet = "theme1008.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = center - Vec2{380, 225},
                 .cell = {153, 120},
                 .clip = {822, 470},
                 // The first column's anchor lies far off; whatever stands on it adds the most of that back.
                 .nudges = {-100, -4, 0, 4, 8}},
        .symbols = {.Color_Max = Color_Max,
                    .slotType = SlotType::withTallPlain,
                    .tall = {{100806, 2}, {100807, 2}, {100808, 2}, {100809, 2}, {100810, 2}}},
        .scenery = scenery(center),
        .pads = {pad(-430), pad(430)},
        .anticipation = anticipation,
        .wins =
            {.frame = {"1008_single_effect", "1008_single_effect_loop"},
             .effects =
                 {
                     {.first = 100801, .last = 100805, .frame = true, .pulse = true},
                     // Its three movements follow one another for as long as its line is on show.
                     {.first = 100806, .last = Color_Max, .animation = {dinosaur, "1008_{}_anim_active1"}},
                     {.first = WildId, .animation = {"1008_110801_anim", "1008_110801_anim_loop_2"}},
                 },
             .loneLineBlinks = true,
             // Back from the first two columns' anchors: half a cell and 25 points, and 5 points.
             .effectNudges = {153.0 / 2 + 25, 5}},
        .pauses = family.pauses(),
        .freeSpins = freeSpins,
        .bonus = bonus,
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1008
