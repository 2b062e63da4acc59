/*
 * Describes the theme as data: describe() fills one Theme with the reel layout, scenery, win
 * effects, free spin rules and big win style, and the theme's machine hands it to SlotMachineLayer
 * when it is built. Horizontal places are worked out from the screen centre at that moment, while
 * most heights are fixed numbers. The two local helpers keep the line pads alike and the four
 * figure symbols alike. The ids come from the header, so the machine's code tests the same wild
 * and bonus symbols that are described here.
 */
#include "app/theme1001/Descriptor.h"

namespace glim::theme1001 {

Theme describe() {
    const auto [cx, cy] = screenCenter();
    // Both pads have the same height, line count and text offsets; only x and the mirroring
    // differ. A change made here therefore moves the numbers on both sides of the reels.
    const auto pad = [](double x, bool mirrored) {
        return LinePad{.position = {x, 320},
                       .lines = 30,
                       .image = "line_numble_high.png",
                       .mirrored = mirrored,
                       .numberOffset = {18, -8},
                       .captionOffset = Vec2{18, -2},
                       .textScale = 0.8};
    };
    // Covers a single symbol, as no last id is given. figure(100106, "bomb_element", 10) plays
    // "hit" raised by 10, goes on with "hit_1", and has the win frame as well.
    const auto figure = [](CellId id, const char* name, double lift) {
        return WinEffect{.first = id, .animation = {name, "hit", {0, lift}}, .then = "hit_1", .frame = true};
    };

    // Some entries depend on each other. The clip is 828 by 480 while five cells of 168 make 840
    // and three of 158 make 474, so cell, clip and origin have to change together. Ids 100101 to
    // 100105 share one pulsing effect without an animation, and 100106 to 100109, the last being
    // Color_Max, have one each. Anticipation and celebration both look at columns 2 to 4. The
    // fuse's big win plays "bomb_hit" and "hit_bomb" from the armature named in bigWin, so that
    // armature needs those movements too.
    return {
        .id = CurTheme,
        .sheet = "wildwest.plist",
        .grid = {.colnum = 5, .rownum = 3, .origin = {cx - 418, 75}, .cell = {168, 158}, .clip = {828, 480}},
        .symbols = {.Color_Max = 100109, .wildLong = Symbols::WildLong{WildId, "wild_long.png"}},
        .scenery =
            {
                {.image = "bg_1001.jpg", .position = {cx, cy}, .depth = SlotZorder::bg},
                {.image = "1001_backgroud_1.png",
                 .position = {cx, 560},
                 .depth = SlotZorder::fgframe - 1,
                 .anchor = {0.5, 0},
                 .tabletOnly = true,
                 .makesWay = true},
                {.image = "frame_1001.png", .position = {cx, 320}, .depth = SlotZorder::fgframe},
            },
        .pads = {pad(cx - 455, false), pad(cx + 450, true)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .glow = {"BONUS", "BONUS_three", {0, 16}},
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.frame = {"normal_effect", "hit", {5, 10}},
                 .effects =
                     {
                         {.first = 100101, .last = 100105, .frame = true, .pulse = true},
                         figure(100106, "bomb_element", 10),
                         figure(100107, "gun_element", 13),
                         figure(100108, "cowboy_element", 3),
                         figure(100109, "bowgirl_element", 3),
                         {.first = WildId, .animation = {"WILD", "hit", {0, 6}}, .frame = true},
                     }},
        .pauses = {.nextAutoSpin = {1.5s, 0.1s}, .nextFreeSpin = {1.5s}},
        .freeSpins = {.trigger = {.by = Trigger::By::bonusGameWayPresent,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = false},
                                  .celebration = {.symbol = BonusId,
                                                  .animation = {"BONUS", "appear", {0, 16}},
                                                  .columns = {2, 3, 4},
                                                  .loops = 2,
                                                  .lingers = false,
                                                  .hidesLines = true},
                                  .locksButtons = ButtonLock::never(),
                                  .piles = Trigger::Piles::left},
                      .act = 3,
                      .count = 5,
                      .start = {.layout = "theme1001_spstart",
                                .buttons = {"start_btn"},
                                .depth = 99,
                                .beneath = Beneath::shut},
                      .end = {.layout = "theme1001_spend",
                              .buttons = {"collect_and_share", "close_btn"},
                              .amountLabel = "win_label",
                              .countdownDrop = 290,
                              .beneath = Beneath::shut}},
        .bigWin = {.animation = "BIG_WIN",
                   .big = {"hit_appear", "hit_fire", "hit_disappear"},
                   .mega = {"hit_megawin_appear", "hit_megawin_fire", "hit_megawin_disappea"},
                   .stand = {.depth = 99},
                   .backdropOpacity = 160,
                   .digits = {"number.png", {46, 58}},
                   .scorePlace = {1, 0.6},
                   .scorePlate = "1001_score_plate.png",
                   .haltsInLeadIn = false,
                   .defersResult = true,
                   .haltRebuildsTitle = true,
                   .locksButtons = BigWinStyle::LocksButtons::never},
    };
}

}  // namespace glim::theme1001
