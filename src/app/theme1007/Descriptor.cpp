#include "app/theme1007/Descriptor.h"

namespace glim::theme1007 {
namespace {

constexpr double GRID_POS_Y = 83;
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
    for (Picture half : halves) {
        pictures.push_back(half);
        half.mirrored = true;
        pictures.push_back(half);
    }
    pictures.push_back({.image = "1007_name.png", .position = foot + Vec2{0, 552}, .tabletOnly = true});
    return pictures;
}

LinePad pad(double side, std::string image) {
    return {.position = {screenCenter().x + side * 440, GRID_POS_Y + 252},
            .lines = 40,
            .image = std::move(image),
            .numberOffset = {side * 8, -1},
            .depth = 9};
}

WinEffect character(CellId id, double lift) {
    return {.first = id,
            .animation = {"1007_{}_anim", "1007_{}_anim_hit", {0, lift}},
            .frame = true,
            .hideCell = 3.05s};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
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
        .anticipation = {.bonus = CheckType::columns2To4,
                         .scatter = CheckType::columns135,
                         .glow = {"1007_160701_anim", "1007_160701_anim_BONUS_three", {0, 10}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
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
        .pauses = {.nextAutoSpin = {1.5s, 0.5s}, .nextFreeSpin = {1.5s, 0.5s}, .beforeFreeSpinEnd = 0s},
        .freeSpins =
            {.trigger = {.by = Trigger::By::scatterNum,
                         .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                         .celebration = {.symbol = ScatterId,
                                         .animation = {"1007_190701_anim", "1007_190701_anim_hit", {-1, 15}},
                                         .sound = "bonus",
                                         .hidesLines = false},
                         .locksButtons = true},
             .panelIn = FreeSpinRules::PanelIn::atTrigger,
             .panelOut = FreeSpinRules::PanelOut::atCollection,
             .start = {.layout = "1007_StartFreeSpin",
                       .buttons = {"1007_ui_btn_play"},
                       .amountLabel = "freeCountLable"},
             .end = {.layout = "1007_FinalFreeSpin",
                     .buttons = {"1007_ui_btn_collect", "1007_ui_btn_close"},
                     .amountLabel = "winlabel"}},
        .bonus =
            {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                         .bigWin = TriggerBigWin::cancelsFeature,
                         .autoSpins = {.atTrigger = true, .restsAtZero = true},
                         .celebration = {.symbol = BonusId,
                                         .animation = {"1007_160701_anim", "1007_160701_anim_hit", {0, 17}},
                                         .sound = "bonus"},
                         .locksButtons = true},
             .request = BonusRules::Request::withStartPopup,
             .hud = {.goes = BonusRules::Hud::Goes::atPlay,
                     .comesBack = BonusRules::Hud::ComesBack::atGameEnd},
             .linesAfter = BonusRules::LinesAfter::inTheirTurns,
             .start = {.layout = "1007_StartBonus",
                       .buttons = {"1007_ui_btn_play"},
                       .depth = SlotZorder::fiveofakindDepth + 1,
                       .shownWithReply = "btn"},
             .end = {.layout = "1007_FinalBonus",
                     .buttons = {"1007_ui_btn_collect", "1007_ui_btn_close"},
                     .amountLabel = "bonusWin",
                     .countdownDrop = 290,
                     .depth = 99}},
        .bigWin = {.animation = "1007_bigwin_anim",
                   .big = {"1007_bigwin_anim_hit_appear", "1007_bigwin_anim_hit",
                           "1007_bigwin_anim_hit_disapear"},
                   .mega = {"1007_megawin_anim_hit_appear", "1007_megawin_anim_hit",
                            "1007_megawin_anim_hit_disapear"},
                   .backdropOpacity = 200,
                   .digits = prizeDigits,
                   .scorePlace = {1, 1 - 100 / center.y},
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::atOnce,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1007
