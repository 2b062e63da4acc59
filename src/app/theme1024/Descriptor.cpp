/*
 * Fills in the one Theme value from which the shared slot machine code builds and runs this theme.
 * Positions are worked out from the screen first, then the four pop-ups are made from one common
 * style, and all of it goes into a single nested initialiser. Nothing here plays or draws; the
 * machine's constructor passes the result to its base class, and the wheel and the cards are run
 * by the machine itself.
 */
#include "app/theme1024/Descriptor.h"

namespace glim::theme1024 {

Theme describe() {
    // Board, frame and line pads are all offsets from this centre and have to move together. The
    // grid starts at (-220, -175) and measures 5 * 125 = 625 by 4 * 110 = 440, so its middle is at
    // (-220 + 312.5, -175 + 220) = (92.5, 45), which is where the frame is put. A change to the
    // cell size or the origin needs a new frame offset.
    const Vec2 center = screenCenter();
    // Needed for the title, which hangs 150 below the top edge and so does not follow the centre
    // as the board does.
    const double height = screenSize().height;
    // The two pads differ only in place, picture and the shift of their numbers. With the grid
    // reaching from -220 to 405, they stand at -250 and 450, just outside it on either side.
    const auto pad = [&](double x, std::string image, double numberX) {
        return LinePad{.position = center + Vec2{x, 15},
                       .lines = 40,
                       .image = std::move(image),
                       .numberOffset = {numberX, 15},
                       .textScale = 0.8,
                       .tint = Color::rgb(125, 125, 125),
                       .tinted = LinePad::Tinted::plate};
    };
    // Plain layers that wait for a tap: what is on beneath them still answers.
    const PopupStyle wait{.countdownDrop = {}, .depth = SlotZorder::bigWinDepth, .beneath = Beneath::live};
    // Each call copies the common style, so the changes made to one pop-up below do not reach the
    // others. The style is captured by reference, which holds because the lambda is used only
    // inside this function.
    auto popup = [&wait](std::string layout, std::vector<std::string> buttons, std::string amount) {
        PopupStyle style = wait;
        style.layout = std::move(layout);
        style.buttons = std::move(buttons);
        style.amountLabel = std::move(amount);
        return style;
    };

    PopupStyle freeStart = popup("1024_StartFreespin", {"1024_ui_btn_play"}, "freeSpinLable");
    freeStart.plainDigits = true;
    PopupStyle freeEnd =
        popup("1024_FinalFreeSpin", {"1024_ui_btn_collect", "1024_ui_btn_close"}, "totalWin");
    // Replaces the common depth for this pop-up alone.
    freeEnd.depth = 100;
    freeEnd.silent = true;
    PopupStyle bonusStart = popup("1024_StartBonus", {"1024_btn"}, "");
    // This must be the same name as the pop-up's one button above. The bonus is requested along
    // with this pop-up, as the rules below say, so the button is tied to the reply's arrival.
    bonusStart.shownWithReply = "1024_btn";
    PopupStyle bonusEnd = popup("1024_FinalBonus", {"1024_ui_btn_collect", "1024_ui_btn_close"}, "totalWin");
    // The same depth at which the machine puts the wheel's overlay.
    bonusEnd.depthAfterBigWin = 16;
    // This pop-up breaks the win down into base, bet and total. The machine's readBonus() supplies
    // the base and the total from the parsed wheel prize.
    bonusEnd.baseLabel = "baseWin";
    bonusEnd.betLabel = "bet";
    bonusEnd.groupedBet = true;

    // Designated initialisers must follow each struct's declaration order, and a field left out
    // takes its default, so a new entry has one fixed place. The win effects split the symbols by
    // id: 102401 to 102405 pulse in a frame, 102406 to 102409 play an animation in a frame, and
    // the wild plays its own with no frame. The ranges end at Color_Max, so a further symbol needs
    // both raised. The big win's score place depends on the screen's height: with a centre at y =
    // 350 its second value is 1 - 70 / 350 = 0.8.
    return {
        .id = CurTheme,
        .sheet = "theme1024.plist",
        .grid = {.colnum = 5,
                 .rownum = 4,
                 .origin = center - Vec2{220, 175},
                 .cell = {125, 110},
                 .clip = {630, 435}},
        .symbols = {.Color_Max = Color_Max, .slotType = SlotType::withTallPlain},
        .scenery =
            {
                {.image = "1024_bg_1.jpg", .position = center, .depth = SlotZorder::bg},
                {.image = "1024_frame.png",
                 .position = center + Vec2{92.5, 45},
                 .depth = SlotZorder::fgframe},
                {.image = "1024_bg_2.png",
                 .position = center + Vec2{250, -270},
                 .depth = SlotZorder::gunDepth},
                // Over Lola, where a tablet leaves room under the top bar.
                {.image = "1024_title.png",
                 .position = {center.x - 372, height - 150},
                 .depth = SlotZorder::gunDepth,
                 .tabletOnly = true},
            },
        .pads = {pad(-250, "1024_bg_line_number_1.png", 2), pad(450, "1024_bg_line_number_2.png", -7)},
        .anticipation = {.bonus = CheckType::columns2To4,
                         .glow = {"1024_column_effect_anim", "1024_column_effect_loop"},
                         // An auto spin hints only when it has itself won free spins, and here the wheel
                         // alone gives them.
                         .hintsInAutoSpin = false,
                         .inFreeSpins = AnticipationStyle::InFreeSpins::afterFirst},
        .wins = {.cyclePeriod = 2.4s,
                 .frame = {"1024_single_effect_anim", "1024_single_effect_loop"},
                 .frameHeight = 1.1,
                 .pulse = {0.7s, 0.7s, 0.7s},
                 .effects =
                     {
                         {.first = 102401, .last = 102405, .frame = true, .pulse = true},
                         {.first = 102406,
                          .last = 102409,
                          .animation = {"1024_card_anim", "1024_card_{}_anim"},
                          .frame = true},
                         {.first = WildId, .animation = {"112401_anim", "112401_anim_active"}},
                     }},
        .pauses = {.paidStop = Stop::leastSpinTime,
                   .freeStop = Stop::leastSpinTime,
                   .firstFreeStop = Stop::leastSpinTimeAfterBoard,
                   .nextAutoSpin = {1.5s, 0.2s},
                   .nextFreeSpin = {1.5s}},
        .freeSpins = {.trigger = {.autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .locksButtons = ButtonLock::never(),
                                  .piles = Trigger::Piles::left},
                      .act = 4,
                      .count = 5,
                      .totalStaysWon = true,
                      .quietsNoticesUntilBatch = true,  // the wheel that gave them is still the bonus game
                      .ownMusic = false,
                      .start = freeStart,
                      .end = freeEnd},
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayIs1,
                              .bigWin = TriggerBigWin::shownFirst,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .celebration = {.symbol = BonusId,
                                              .animation = {"162401_anim", "162401_anim_active"},
                                              .soundOf = 1023,  // the winter square's flourish
                                              .soundAfter = {0, 1, 2},
                                              .duck = 2s,
                                              .lingers = false,
                                              .hidesLines = true},
                              .locksButtons = ButtonLock::asStartPopupOpens(),
                              .piles = Trigger::Piles::sink},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  // Its free spins are its prize, and end it: the auto spin that it used up stays so, and
                  // the music stays the theme's, until they are collected.
                  .creditedWithFreeSpins = true,
                  .linesAfter = BonusRules::LinesAfter::inTheirTurns,
                  .hidesSidePanels = false,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = {.animation = "1024_bigwin_anim",
                   .big = {.loop = "1024_bigwin_anim_1"},
                   .mega = {.loop = "1024_megawin_anim_1"},
                   .afterBonus =
                       BigWinStyle::Stand{.onScene = true,
                                          .depth = SlotZorder::freeSpinDepth},  // the wheel's and the cards'
                   .backdropOpacity = 200,
                   .digits = smallDigits,
                   .scorePlace = {1, 1 - 70 / center.y},
                   .scorePlate = "1024_score_plate.png",
                   .scoreDepth = SlotZorder::bigWinDepth + 10,
                   .scoreScale = 2,
                   .jumpScale = 3.5,
                   .landingScale = 0.8,
                   .countTime = 2s,
                   .hold = 2s,
                   .locksButtons = BigWinStyle::LocksButtons::withTitle,
                   .titleOffset = {0, 10}},
    };
}

}  // namespace glim::theme1024
