#include "app/theme1018/Machine.h"

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1018/Descriptor.h"

namespace glim::theme1018 {
namespace {

constexpr const char* lightFile = "1018_light_anim";
constexpr const char* sweep = "1018_light_anim_hit";
constexpr const char* puffFile = "1018_wild_effect_anim";
constexpr const char* puffing = "1018_wild_effect_anim_hit";
constexpr Seconds puffInterval = 1s;
constexpr Seconds puffToWild = 0.8s;
constexpr Seconds wildGrowth = 0.2s;
constexpr Seconds afterColumnWild = 3.3s;  // before the next free spin

// A wild with a part after its id is no plain wild, and makes no column.
bool isColumnWild(const Board& board, int col) {
    return std::ranges::all_of(board.column(col),
                               [](const CellString& cell) { return cell == CellString{WildId}; });
}

}  // namespace

void Machine::onSpinStart(SpinKind kind) {
    for (const Cell cell : std::exchange(hiddenCells_, {})) reels().setAElementVisible(cell, true);
    wildLongPlaying_ = false;
    freeSpinsShown_ = kind == SpinKind::free ? freeSpinsShown_ + 1 : 0;
}

Task Machine::holdReels() {
    const std::vector<Cell>& targets = outcome().dhWildPos;
    if (spinKind() != SpinKind::paid || targets.empty()) return {};
    return sweepLight(targets);
}

// The light sweeps the reels once, then a puff of smoke a second brings each wild. The reels are let go with
// the last puff, and the light and the shade stay one more second.
Task Machine::sweepLight(std::vector<Cell> targets) {
    const Rect window = grid().window();
    Node& shade = untilNextSpin(addChild<RectClip>(SlotZorder::baseElementDepth, window));
    shade.addChild<Sprite>(-1, "blackbg.png", screenCenter()).setOpacity(200);
    Node& floor = untilNextSpin(addChild<RectClip>(SlotZorder::effectDepth, window));
    Armature& light = untilNextSpin(addChild<Armature>(SlotZorder::gunDepth, lightFile,
                                                       Vec2{screenCenter().x, grid().columnCenter(1).y}));
    co_await light.play(sweep);

    const WildRun run{.targets = targets,
                      .interval = puffInterval,
                      .shoot = [this, &floor](Cell target) { puff(floor, target); },
                      .landing = puffToWild,
                      .land = [this](Cell target) { genNewWild(target); },
                      .reels = &reels()};
    co_await layWilds(*this, run);
    light.tween().wait(puffInterval).hide();
    shade.tween().wait(puffInterval).remove();
}

void Machine::puff(Node& floor, Cell target) {
    musicPlay().playThemeSound("wild_d");
    Armature& smoke = floor.addChild<Armature>(SlotZorder::randWildDepth + 1, puffFile, aim(target));
    smoke.play(puffing);
    smoke.tween().wait(smoke.duration(puffing)).remove();
}

void Machine::genNewWild(Cell target) {
    Sprite& wild = randWildArray_.add(addChild<Sprite>(SlotZorder::randWildDepth, "111801.png", aim(target)));
    wild.setScale(0);
    wild.tween().scaleTo(1, wildGrowth);
}

// The board has been paid with the wilds in it, and the reels now show them by themselves.
Task Machine::onReelsAtRest() {
    randWildArray_.dismissAll();
    return SlotMachineLayer::onReelsAtRest();
}

Task Machine::onLinesDrawn() {
    if (spinKind() == SpinKind::free) raiseColumnWilds();
    return {};
}

// A free spin's reel of four wilds stands as one lion over the whole column. On the round's last spin it
// goes on until the next spin.
void Machine::raiseColumnWilds() {
    const bool lastFreeSpin = freeSpinsShown_ >= std::ssize(reply().spins);
    for (int col = 1; col <= grid().colnum; ++col) {
        if (!isColumnWild(outcome().board, col)) continue;
        lines().skipColumn(col);
        Node& floor = untilNextSpin(addChild<RectClip>(SlotZorder::effectDepth, grid().window()));
        Armature& lion = play(columnWild, floor, grid().columnCenter(col));
        if (lastFreeSpin) lion.loop(columnWild.movement);
        const Cell bottom{col, grid().rownum};
        reels().setAElementVisible(bottom, false);
        hiddenCells_.push_back(bottom);
        wildLongPlaying_ = true;
    }
}

Seconds Machine::pauseAfterFreeSpin() const {
    return wildLongPlaying_ ? afterColumnWild : SlotMachineLayer::pauseAfterFreeSpin();
}

void Machine::onRoundEnd() {
    randWildArray_.dismissAll();
}

}  // namespace glim::theme1018
