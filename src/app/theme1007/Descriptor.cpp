/*
 * Describes a second slot machine, taking the rules it shares with its family from a manor::Family
 * and then changing single fields. Small helpers build the parts that repeat: mirrored scenery,
 * the two line pads, the anticipation glow and the effects of the character symbols. The final
 * function joins them with the grid, the wins and the big-win show into one Theme. Places come
 * from the screen's centre and from one fixed height for the reels' foot, so the screen size must
 * be known before the call.
 */
#include "app/theme1007/Descriptor.h"

#include "app/machine/families/ManorFamily.h"

namespace glim::theme1007 {
namespace {

// The foot of the grid, of the walls and of the frame; the pads and the name are placed from it
// too, so they move together.
constexpr double GRID_POS_Y = 83;
// Also the height of the reel window. Four rows of 120 take 480 of it, which leaves a strip of 17
// points above them.
constexpr double wallHeight = 497;

// Each picture is the left half of what it shows.
std::vector<Picture> scenery() {
    const Vec2 center = screenCenter();
    const Vec2 foot{center.x, GRID_POS_Y};
    const Picture halves[] = {
        {"1007_sence.jpg", center, SlotZorder::bg, {1, 0.5}},
        {"1007_backgroud.png", foot, SlotZorder::bg, {1, 0}},
        {"1007_backgroud_1.png", foot + Vec2{0, wallHeight - 14}, SlotZorder::bg + 1, {1, 0}},
        // The window is higher than four rows. The frame hides the rest, also of a tall symbol's effect.
        {"1007_side1.png", foot, SlotZorder::effectDepth + 1, {1, 0}},
    };

    std::vector<Picture> pictures;
    // Each half is taken by value, so setting the flag changes the copy and not the table. Its
    // right edge lies on the centre line and the mirrored copy completes it on the other side, so
    // four entries give eight pictures.
    for (Picture half : halves) {
        pictures.push_back(half);
        half.mirrored = true;
        pictures.push_back(half);
    }
    pictures.push_back(
        {.image = "1007_name.png", .position = foot + Vec2{0, 552}, .tabletOnly = true, .makesWay = true});
    return pictures;
}

// The side is -1 for left and 1 for right and flips the place and the number's offset together: -1
// gives 440 points left of the centre and a number 8 points further left. The height is the same
// for both, 83 + 252 = 335.
LinePad pad(double side, std::string image) {
    return {.position = {screenCenter().x + side * 440, GRID_POS_Y + 252},
            .lines = 40,
            .image = std::move(image),
            .numberOffset = {side * 8, 5},
            .depth = 9,
            .numberColor = Color::rgb(255, 255, 254),
            .numberSize = 32};
}

// The glow stands 10 points above the middle of its column as it comes, and on the middle where it moves to.
AnticipationStyle anticipation(const manor::Family& family) {
    AnticipationStyle style =
        family.anticipation({"1007_160701_anim", "1007_160701_anim_BONUS_three", {0, 10}},
                            AnticipationStyle::InFreeSpins::afterFirst);
    style.laterGlowOffset = Vec2{};
    return style;
}

// Both names carry a {} in place of the symbol, so one pattern serves the three ids that use it;
// only the height differs. The cell stays hidden for 3.05 s, a little less than the 3.3 s of a win
// cycle set below.
WinEffect character(CellId id, double lift) {
    return {.first = id,
            .animation = {"1007_{}_anim", "1007_{}_anim_hit", {0, lift}},
            .frame = true,
            .hideCell = 3.05s};
}

}  // namespace

Theme describe() {
    const manor::Family family{"1007"};
    const Vec2 center = screenCenter();

    // Made first because the free-spin rules are built from it; a change to the trigger after that
    // call would need to go into freeSpins instead.
    Trigger freeSpinTrigger =
        family.freeSpinTrigger({.symbol = ScatterId,
                                .animation = {"1007_190701_anim", "1007_190701_anim_hit", {-1, 15}},
                                .sound = "bonus",
                                .lingers = false},
                               ButtonLock::asDanceBegins());
    FreeSpinRules freeSpins = family.freeSpins(freeSpinTrigger, "freeCountLable", "winlabel");
    // The family's rules come first and this theme's own values are laid over them, so these lines
    // must follow the call that fills freeSpins.
    freeSpins.panelOut = FreeSpinRules::PanelOut::atCollection;
    freeSpins.start.backdrop = freeSpins.end.backdrop = 200;

    BonusRules bonus =
        family.bonus(family.bonusTrigger(Trigger::By::bonusGameWayPresent, TriggerBigWin::cancelsFeature,
                                         {.symbol = BonusId,
                                          .animation = {"1007_160701_anim", "1007_160701_anim_hit", {0, 17}},
                                          .sound = "bonus"},
                                         ButtonLock::asDanceBegins(), Trigger::Piles::left),
                     "1007_ui_btn_play", "btn", "baseScore");
    bonus.hud = {.goes = BonusRules::Hud::Goes::atPlay, .comesBack = BonusRules::Hud::ComesBack::atGameEnd};
    // The same depth that releaseBats() in Machine.cpp gives the bats, which wait behind this
    // pop-up. Change the two together, or the pop-up may end up beneath them.
    bonus.start.depth = SlotZorder::fiveofakindDepth + 1;
    bonus.start.backdrop = 200;

    // Five columns of 157 make 785, and the origin lies about half of that left of the centre; the
    // clip is wider, 822. In scorePlace, 100 / center.y turns 100 points into a share of the half
    // height: at 320 it gives 0.6875, which is 220 of the 320 points.
    return {
        .id = 1007,
        .sheet = "theme1007.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = {center.x - 393, GRID_POS_Y},
                 .cell = {157, 120},
                 .clip = {822, wallHeight}},
        .symbols = {.Color_Max = Color_Max, .slotType = SlotType::withTallPlain, .tall = {{Color_Max, 2}}},
        .scenery = scenery(),
        .pads = {pad(-1, "1007_spark_lion_left.png"), pad(1, "1007_spark_lion_right.png")},
        .anticipation = anticipation(family),
        .wins = {.cyclePeriod = 3.3s,
                 .frame = {"1007_public_anim", "1007_public_anim_hit"},
                 .clipToReels = true,
                 .effects =
                     {
                         {.first = 100701, .last = 100706, .frame = true, .pulse = true},
                         character(100707, 5),
                         character(100708, 3),
                         character(100709, 5),
                         {.first = Color_Max,
                          .animation = {"1007_100710_anim", "1007_100710_anim_hit_2_1", {4, 44}},
                          .hideCell = 3.05s},
                         {.first = WildId,
                          .animation = {"1007_110701_anim", "1007_110701_anim_hit", {3, 7.5}},
                          .hideCell = 3.05s},
                     }},
        .pauses = family.pauses(),
        .freeSpins = freeSpins,
        .bonus = bonus,
        .bigWin = {.animation = "1007_bigwin_anim",
                   .big = {"1007_bigwin_anim_hit_appear", "1007_bigwin_anim_hit",
                           "1007_bigwin_anim_hit_disapear"},
                   .mega = {"1007_megawin_anim_hit_appear", "1007_megawin_anim_hit",
                            "1007_megawin_anim_hit_disapear"},
                   .afterBonus = BigWinStyle::Stand{.onScene = true},  // the wheel's
                   .backdropOpacity = 200,
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 100 / center.y},
                   .scoreDepth = SlotZorder::bigWinDepth + 1,
                   .hold = 2s,
                   .loops = 1,
                   // Appear, hit and disappear, over and over until the show has gone.
                   .titlePlaysOn = true,
                   .titleCycles = true,
                   .locksButtons = BigWinStyle::LocksButtons::atOnce,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1007
