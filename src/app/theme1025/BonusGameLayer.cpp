/*
 * Runs a hunt whose outcome is settled before the first shot. HuntResult::parse checks the winner
 * and the picks, the constructor builds the frames and launchers from them, and play then opens
 * the launchers, waits for a press, closes them and has shoot take off the next slab on the list.
 * The launcher pressed decides only where the shot starts. Pictures and fragments are numbered
 * from 1, while fragments_, launchers_ and firedBy_ count from 0.
 */
#include "app/theme1025/BonusGameLayer.h"

#include <fmt/format.h>

#include <cmath>

#include "app/publicdata/NumFormatTool.h"
#include "platform/core/Json.h"
#include "platform/gfx/Images.h"

namespace glim::theme1025 {
namespace {

// Pictures in the same column share their slabs and offsets: 1 and 4, 2 and 5, 3 and 6. Fragment 1
// is the highest, as the offsets fall from left to right. A picture with fewer than five fragments
// leaves the last offsets at 0, and its fragments count keeps them from being used.
constexpr PictureKind pictures[pictureCount] = {
    {3, 3, "1025_game1_", {145, 87, 32}},           {9, 4, "1025_game2_", {156, 118, 71, 28}},
    {15, 5, "1025_game3_", {157, 129, 95, 57, 23}}, {6, 3, "1025_game1_", {145, 87, 32}},
    {12, 4, "1025_game2_", {156, 118, 71, 28}},     {18, 5, "1025_game3_", {157, 129, 95, 57, 23}},
};
constexpr double frameScale = 0.8;
constexpr double shotLift = 31;  // over a fragment's offset
constexpr Seconds flight = 0.7s;
constexpr Seconds afterHit = 0.5s;
constexpr int launcherCount = 3;
constexpr int launcherDepth = 20;
constexpr int shotDepth = 30;

// Plain, on the frame's dark plates.
TextStyle frameText(double size) {
    return {.size = size, .color = Color::rgb(255, 255, 254)};
}

// Whole prizes as they are; a fraction to one decimal place.
std::string prizeText(double prize) {
    const double whole = std::round(prize);
    // The tolerance lets a quotient that misses a whole number by a rounding error still print as
    // whole.
    if (std::abs(prize - whole) < 1e-9) return NumFormatTool::getResultNum(static_cast<Coins>(whole));
    // Rounding to tenths first carries properly: 12.5 becomes 125 and prints 12 and 5, while 12.96
    // becomes 130 and prints 13 and 0.
    const auto tenths = static_cast<Coins>(std::round(prize * 10));
    return fmt::format("{}.{}", NumFormatTool::getResultNum(tenths / 10), tenths % 10);
}

}  // namespace

const PictureKind& pictureKind(int picture) {
    // The index is not checked, so picture must lie in 1 to pictureCount.
    return pictures[picture - 1];
}

HuntResult HuntResult::parse(const Json& result) {
    HuntResult hunt{.winTotleBet = parseAmount(result["winTotleBet"]),
                    .winPicType = result["winPicType"].integer()};
    // prizeOf looks the winner up in the table and divides by its bet, so a number outside the
    // table is refused here.
    if (hunt.winPicType < 1 || hunt.winPicType > pictureCount) throw JsonError("no such picture wins");
    int slabs = 0;
    // With the present table this comes to 24, 12 for each row.
    for (int picture = 1; picture <= pictureCount; ++picture) slabs += pictureKind(picture).fragments;
    hunt.choosePics = parsePlaces(
        result["choosePics"], slabs,
        [](const Json& pick) {
            return PicturePick{pick["picType"].integer(), pick["picPos"].integer()};
        },
        [](PicturePick pick) {
            // The test of picType must come first: pictureKind is called only once the number is
            // known to be in the table.
            return pick.picType >= 1 && pick.picType <= pictureCount && pick.picPos >= 1 &&
                   pick.picPos <= pictureKind(pick.picType).fragments;
        });
    return hunt;
}

double HuntResult::prizeOf(int picture) const {
    // The total divided by the winner's multiplier is the base win. If picture 2 wins 900 at 9,
    // the base is 100, so picture 1 shows 300 and picture 6 shows 1800. The cast keeps the
    // fraction that an integer division would drop.
    return static_cast<double>(winTotleBet) / pictureKind(winPicType).bet * pictureKind(picture).bet;
}

BonusGameLayer::BonusGameLayer(const HuntResult& hunt)
    : FeatureScreen(Beneath::live),
      hunt_(hunt),
      frameSize_(images().get("1025_game_underground.png").size()) {
    addChild<Sprite>(-1, "1025_game_bg.jpg", screenCenter());
    for (int picture = 1; picture <= pictureCount; ++picture) addFrame(picture);
    for (int index = 1; index <= launcherCount; ++index) addLauncher(index);
}

// Upper row 1 to 3, lower row 4 to 6; drawn at 0.8 but spaced by their whole width.
Vec2 BonusGameLayer::frameCorner(int picture) const {
    // Picture 5 gives column 1, the middle one, and falls in the lower row.
    const int column = (picture - 1) % 3;
    const double bottom = picture <= 3 ? screenCenter().y + 40 : screenCenter().y - 220;
    return {column * frameSize_.width, bottom};
}

void BonusGameLayer::addFrame(int picture) {
    Sprite& frame = addChild<Sprite>(0, "1025_game_underground.png", frameCorner(picture));
    frame.setName(fmt::format("picture_{}", picture)).setAnchor({0, 0}).setScale(frameScale);
    const double middle = frameSize_.width / 2;
    frame.addChild<Sprite>(0, fmt::format("1025_game_picture{}.png", picture), Vec2{15, 40})
        .setAnchor({0, 0});
    frame.addChild<TtfLabel>(2, std::to_string(picture), frameText(15))
        .setName(fmt::format("number_{}", picture))
        .setPosition({middle, frameSize_.height - 13});
    frame.addChild<Sprite>(2, "1025_game_underground_gold.png", Vec2{15, 10}).setAnchor({0, 0});
    frame.addChild<TtfLabel>(2, prizeText(hunt_.prizeOf(picture)), frameText(20))
        .setName(fmt::format("prize_{}", picture))
        .setAnchor({0.5, 0})
        .setPosition({middle, 10});
    const PictureKind& kind = pictureKind(picture);
    for (int fragment = 1; fragment <= kind.fragments; ++fragment) {
        // Depth 1 puts the slabs over the picture at 0 and under the number, the gold plate and
        // the prize at 2.
        Sprite& slab =
            frame.addChild<Sprite>(1, fmt::format("{}{}.png", kind.fragmentPrefix, fragment), Vec2{14, 40});
        slab.setName(fmt::format("fragment_{}_{}", picture, fragment)).setAnchor({0, 0});
        // Added in fragment order, so fragment n is found at index n - 1, where removeFragment
        // looks for it.
        fragments_[picture - 1].emplace_back(slab);
    }
}

void BonusGameLayer::addLauncher(int index) {
    // The three stand 100 apart: 100 above the screen's centre, level with it, and 100 below.
    const Vec2 place{screenSize().width - 50, screenCenter().y + 200 - 100 * index};
    Button& launcher = addChild<Button>(launcherDepth, "1025_game_menu.png", place);
    launcher.setSize({73, 73});
    launcher.setStateImages("1025_game_menu.png", "1025_game_menu.png");
    launcher.setName(fmt::format("launcher_{}", index));
    launcher.setControlName("1025_pick");
    launcher.control.listen(*this, [this, &launcher, index](ControlEvent event) {
        if (event == ControlEvent::touchDown) launcher.setScale(1.1);
        if (event == ControlEvent::touchUpInside || event == ControlEvent::touchUpOutside ||
            event == ControlEvent::touchCancel)
            launcher.setScale(1);
        // Only a release inside the button fires; sliding off or a cancelled touch just restores
        // the size. firedBy_ is set before the event is raised, because play reads it when it
        // wakes.
        if (event == ControlEvent::touchUpInside) {
            firedBy_ = index - 1;
            fired_.raise();
        }
    });
    launchers_.push_back(&launcher);
}

void BonusGameLayer::openInput(bool open) {
    for (Button* launcher : launchers_) {
        launcher->setEnabled(open);
        launcher->setScale(1);
    }
}

// An empty list ends the hunt at the first shot, which hits nothing.
Task BonusGameLayer::play() {
    const int MAX = std::max<int>(1, std::ssize(hunt_.choosePics));
    for (touchCount = 0; touchCount < MAX; ++touchCount) {
        openInput(true);
        co_await fired_.next();
        // The launchers stay closed until the shot and the pause after it are over, so one press
        // uses up one pick.
        openInput(false);
        if (hunt_.choosePics.empty()) break;
        co_await shoot(firedBy_, hunt_.choosePics[touchCount]);
        co_await wait(afterHit);
    }
}

Task BonusGameLayer::shoot(int launcher, PicturePick pick) {
    const Vec2 start = launchers_[launcher]->position();
    Armature& blaster = addChild<Armature>(launcherDepth + 1, "1025_game_menu", start);
    // Awaited, so the shot appears only when the blaster's first movement is over.
    co_await blaster.play("1025_menu_1");

    // Measured from the frame's corner: fragment 3 of picture 2 is hit half a frame width across
    // and 71 + 31 = 102 up.
    const Vec2 target =
        frameCorner(pick.picType) +
        Vec2{frameSize_.width / 2, pictureKind(pick.picType).shotOffsets[pick.picPos - 1] + shotLift};
    Armature& shot = addChild<Armature>(shotDepth, "1025_game_fly_effct_anim", start);
    shot.play("1025_game_fly");
    co_await shot.tween().moveTo(target, flight);
    shot.play("1025_game_boom");
    // The slab goes as the explosion starts. Neither closing movement is awaited, so shoot returns
    // while they play.
    removeFragment(pick);
    blaster.play("1025_menu_2");
}

void BonusGameLayer::removeFragment(PicturePick pick) {
    // The handle is tested first, so a slab that is no longer there is passed over.
    if (const auto& slab = fragments_[pick.picType - 1][pick.picPos - 1]) slab->removeFromParent();
}

}  // namespace glim::theme1025
