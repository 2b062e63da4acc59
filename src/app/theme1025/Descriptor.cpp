/*
 * Puts together the Theme value that configures the slot machine: grid, scenery, line pads, win
 * effects, pauses, and the rules and pop-ups of the free spins and the bonus. describe prepares
 * the larger styles as locals, some of them starting from the family's defaults, and returns them
 * in one aggregate. Horizontal positions are offsets from the screen's centre and so follow its
 * width, while heights are fixed numbers.
 */
#include "app/theme1025/Descriptor.h"

#include "app/machine/families/FairyFamily.h"

namespace glim::theme1025 {
namespace {

// The two sides differ only in x, image and number offset. A negative x lies left of the centre.
LinePad pad(double x, std::string image, Vec2 numberOffset) {
    return {.position = {screenCenter().x + x, 335},
            .lines = 25,
            .image = std::move(image),
            .numberOffset = numberOffset,
            .textScale = 0.8,
            .depth = SlotZorder::resultLineDepth,
            .numberColor = Color::black()};
}

// The anchor is the middle of the image's lower edge, so the picture stands on the bottom of the
// screen whatever its size.
Picture bottomCentred(std::string_view image, int depth) {
    return {
        .image = std::string(image), .position = {screenCenter().x, 0}, .depth = depth, .anchor = {0.5, 0}};
}

}  // namespace

Theme describe() {
    const Vec2 center = screenCenter();
    const fairy::Family family{"1025"};
    // Symbols 102501 to 102506 share one animation file and differ by movement, while those from
    // 102507 to Color_Max have a file each. The wild has an entry of its own, as its id lies
    // outside both ranges, and it sets no frame.
    const WinStyle wins{
        .cyclePeriod = 3.3s,
        .frame = {"1025_public_anim", "1025_public_anim"},
        .frameHeight = 1.1,
        .clipToReels = true,
        .clipDepth = effectClipDepth,
        .effects = {{.first = 102501,
                     .last = 102506,
                     .animation = {"1025_material", "{}_hit", {-4, -2.5}},
                     .frame = true},
                    {.first = 102507,
                     .last = Color_Max,
                     .animation = {"1025_{}_anim", "1025_{}_hit", {-3, 0}},
                     .frame = true},
                    // From the middle of the whole stack, which may lie outside the window.
                    {.first = WildId, .animation = {"1025_wild_anim", "1025_wild_hit", {-0.5, -2}}}},
        .kindSoundShift = -1,
    };
    // Plain layers, as the picture game is: what is on beneath them still answers.
    const PopupStyle waitsForTap{
        .countdownDrop = {}, .depth = SlotZorder::bigWinDepth, .beneath = Beneath::live};
    // Both pop-ups start as copies of waitsForTap, so a change to its depth or to what stays live
    // beneath reaches the two of them.
    PopupStyle bonusStart = waitsForTap;
    // Go by the buttons rather than the layout names: this is the pop-up with the play button, and
    // the one that follows has the collect button and the amount.
    bonusStart.layout = "1025_FinalBonus";
    bonusStart.buttons = {"1025_ui_btn_play"};
    bonusStart.shownWithReply = "btn";
    PopupStyle bonusEnd = waitsForTap;
    bonusEnd.layout = "1025_SatrtBonus";
    bonusEnd.buttons = {"1025_ui_btn_collect", "1025_ui_btn_close"};
    bonusEnd.amountLabel = "totalwin";
    BigWinStyle bigWin =
        family.bigWin("1025_bigwin_anim", "1025_megawin_anim", {"1025_bigwin_number.png", {44, 66}}, 80);
    // These settings replace what family.bigWin returned, so they must come after that call.
    bigWin.afterBonus =
        BigWinStyle::Stand{.onScene = true, .depth = SlotZorder::freeSpinDepth};  // the pictures'
    bigWin.scoreDepth = SlotZorder::bigWinDepth + 10;
    bigWin.scoreScale = 2.0;
    bigWin.jumpScale = 3.5;

    // Five cells of 149 make the clip's 745, and an origin 373 left of the centre puts the grid in
    // the middle of the screen. Three rows of 140 make 420, so the clip's 410 cuts 10 off the
    // height. The side, lower and front images are named through shared constants because the
    // machine picks out those sprites by image name when it hides the board; a name changed in one
    // place only would leave its sprite on show.
    return {
        .id = CurTheme,
        .sheet = "theme1025.plist",
        .grid = {.colnum = 5,
                 .rownum = 3,
                 .origin = {center.x - 373, GRID_POS_Y},
                 .cell = {149, 140},
                 .clip = {745, 410}},
        .symbols = {.Color_Max = Color_Max},
        .scenery = {bottomCentred("1025_sence.jpg", SlotZorder::bg),
                    bottomCentred(sideImage, 2),
                    bottomCentred(lowerImage, -8),
                    {.image = std::string(frontImage), .position = {center.x - 17, 150}, .depth = 11}},
        .pads = {pad(-405, "1025_lines_left.png", {2, -8}), pad(405, "1025_lines_right.png", {-7, -8})},
        .wins = wins,
        .pauses = {.nextAutoSpin = {1.5s, 0.5s},
                   .nextFreeSpin = {1.5s, 0.5s},
                   .beforeFreeSpinEnd = {2.5s, 1.5s},
                   .afterBonus = 2.5s},
        // No symbol wins them, so nothing dances: the panel comes up, and the glade's pop-ups, in the mine's
        // look, announce them and their end.
        .freeSpins = {.trigger = {.by = Trigger::By::scatterNum,
                                  .autoSpins = {.atEnd = true, .atBigWinEnd = true, .restsAtZero = true},
                                  .locksButtons = ButtonLock::never(),
                                  .piles = Trigger::Piles::left},
                      .panelIn = FreeSpinRules::PanelIn::atTrigger,
                      .start = family.freeSpinStart(),
                      .end = family.freeSpinEnd()},
        // The coins that the winning spin piled fly off as the board goes dark, the piles gone at once.
        .bonus = {.trigger = {.by = Trigger::By::bonusGameWayIs1,
                              .autoSpins = {.atTrigger = true, .restsAtZero = true},
                              .locksButtons = ButtonLock::asDanceBegins(),
                              .piles = Trigger::Piles::go},
                  .request = BonusRules::Request::withStartPopup,
                  .hud = {.goes = BonusRules::Hud::Goes::never},
                  .linesAfter = BonusRules::LinesAfter::gone,
                  .hidesSidePanels = false,
                  .start = bonusStart,
                  .end = bonusEnd},
        .bigWin = bigWin,
    };
}

}  // namespace glim::theme1025
