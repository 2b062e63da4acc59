/*
 * Adds two events to the shared spin flow: a gun that lays wilds in free spins, and a big card
 * over fused columns in the others. In a free spin holdReels() shoots the wilds and
 * onReelsAtRest() dismisses them. In other spins onReelsAtRest() sets fused_, which makes
 * onLinesDrawn() hide the lines and wait longer while playBigCard() runs beside it. The backdrop
 * is shared by the guns' run-out, the shots and the calm sea, so a pending run-out is cancelled
 * before either of the other two takes over.
 */
#include "app/theme1002/Machine.h"

#include <fmt/format.h>

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1002/Descriptor.h"

namespace glim::theme1002 {
namespace {

constexpr const char* calm = "1002_bg_anim";
constexpr int mostShots = 7;
constexpr int bigCardPasses = 3;
constexpr Seconds linesToResult = 0.1s;
constexpr Seconds fusionWait = 2.9s;

// The backdrop's movement that ends in a shot, counted from 1.
std::string firing(int shot) {
    // Shot 1 is "1002_extract_anim2", because "1002_extract_anim1" is the movement that follows
    // the guns' run-out.
    return fmt::format("1002_extract_anim{}", shot + 1);
}

void shakeScreen(Node& node) {
    // A shake still under way is replaced, not added to. The list of angles ends on 0, so the node
    // is left upright.
    node.stopAll();
    Tween shake = node.tween();
    for (const double angle : {-3, 0, -2, 0, -1, 0}) shake.rotateTo(angle, 0.03s);
}

}  // namespace

Machine::Machine()
    : SlotMachineLayer(describe()),
      bg_(play({"1002_bg_anim", calm}, *this, screenCenter(), SlotZorder::bg)),
      frame_(
          addChild<Sprite>(SlotZorder::randWildDepth, "1002_bg_Roller2.png", screenCenter() - Vec2{1, 0})) {}

Task Machine::holdReels() {
    return spinKind() == SpinKind::free ? playBigGun() : Task();
}

Task Machine::playBigGun() {
    std::vector<Cell> targets = outcome().board.cellsOf(WildId);
    if (targets.empty()) co_return;
    // Nine wilds on the board still give seven shots; the targets past the seventh are cut off.
    const int shots = std::min<int>(std::ssize(targets), mostShots);
    targets.resize(shots);

    co_await wait(0.5s);
    gunsComingOut_.cancel();
    musicPlay().playThemeSound("wild_d");
    bg_.play(firing(1));
    const Seconds reload = bg_.duration(firing(1));
    const WildRun run{targets, reload, reload, [this, shots, shot = 0](Cell target) mutable {
                          // Each hit starts the movement for the next shot. With three targets,
                          // shot 1 is already playing, the first two hits start shots 2 and 3, and
                          // the last starts none.
                          if (++shot < shots) bg_.play(firing(shot + 1));
                          genNewWild(target);
                      }};
    co_await layWilds(*this, run);
    co_await wait(0.5s);
}

void Machine::genNewWild(Cell target) {
    const Vec2 point = grid().center(target) + Vec2{0, 7};
    Armature& bomb =
        playEffeft({"1002_extract_effect_item_anim1", "1002_extract_effect_item_actve1", {-4, -4}}, point,
                   SlotZorder::resultLineDepth);
    bomb.tween().wait(bomb.duration(bomb.playing())).remove();
    flashRed(wildArray_.add(
        playEffeft({"1002_wild_anim", "1002_wild_anim_active1_1"}, point, SlotZorder::resultLineDepth - 1)));
    shakeScreen(bg_);
    shakeScreen(frame_);
}

Task Machine::onReelsAtRest() {
    fused_ = false;
    if (spinKind() == SpinKind::free) {
        co_await wait(0.5s);
        // The laid wilds can go now, as their cells were taken from the outcome's own wilds on the
        // board.
        wildArray_.dismissAll();
    } else if (const auto fusion = checkBigCard(outcome().board); fusion && !freeSpinsTriggered()) {
        fused_ = true;
        // Not awaited: the flow goes on beneath the card, and onLinesDrawn() makes up the time
        // with a wait of 0.1 + 2.9 = 3 s.
        playBigCard(*fusion);
    }
    co_await SlotMachineLayer::onReelsAtRest();
}

Task Machine::playBigCard(Fusion fusion) {
    const std::string movement = fusion.movement();
    Armature& card = untilNextSpin(
        addChild<Armature>(SlotZorder::effectDepth, "1002_Fusion_anim", grid().origin - Vec2{0, 5}));
    co_await card.play(movement, bigCardPasses);
    card.removeFromParent();
    lines().showAllLines();
}

Task Machine::onLinesDrawn() {
    if (fused_) lines().hideAllLines();
    co_await wait(fused_ ? linesToResult + fusionWait : linesToResult);
}

Task Machine::celebrateFreeSpins() {
    // The task is kept so that playBigGun() or calmSea() can cancel a run-out that has not
    // finished.
    gunsComingOut_ = runOutGuns();
    return SlotMachineLayer::celebrateFreeSpins();
}

Task Machine::runOutGuns() {
    co_await wait(1s);
    co_await bg_.play("1002_extract_anim_in");
    bg_.play("1002_extract_anim1");
}

void Machine::calmSea() {
    gunsComingOut_.cancel();
    // A backdrop that is already calm is left alone and does not start its movement over.
    if (bg_.playing() != calm) bg_.play(calm);
}

}  // namespace glim::theme1002
