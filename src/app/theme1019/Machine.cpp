#include "app/theme1019/Machine.h"

#include <fmt/format.h>

#include "app/machine/ReelView.h"
#include "app/theme1019/Descriptor.h"

namespace glim::theme1019 {
namespace {

constexpr int overlayDepth = SlotZorder::resultLineDepth - 1;  // over the reels' effects, under the lines
constexpr Vec2 glintFromCorner{80, 60};
const Animation glint{"1019_freespin_effect_anim", "1019_freespin_effect_anim_active"};

}  // namespace

bool Machine::checkFirstCol() const {
    const Board& board = outcome().board;
    int gold = 0;
    for (int row = 1; row <= grid().rownum; ++row) gold += board[{1, row}].id == PotOfGold ? 1 : 0;
    return gold == grid().rownum;
}

// Gold laid outside a rush would hide the next board; within one it stays over the turning reels.
void Machine::onSpinStart(SpinKind) {
    if (!specialState_) addImage_.dismissAll();
}

void Machine::readReply(SpinReply& reply) {
    spFreeSpins_.clear();
    if (reply.act != paidSpinAct) return;
    for (const Json& spin : reply.param["freeSpins"].items())
        spFreeSpins_.push_back(Outcome::parse(spin["freeBoard"], spin, {}, grid().colnum, grid().rownum));
}

// The balance jumps at once to what the reply names, the paid spin's own win in it; the win box waits for the
// re-spins' total. A level's award is left to its own window.
Task Machine::holdReels() {
    if (spinKind() != SpinKind::paid || spFreeSpins_.empty()) return {};
    specialState_ = true;
    Counters& counters = gscene().counters();
    counters.countCoinsTo(reply().coin - levelAwardDue());
    counters.stopUpdateResults();
    return {};
}

Task Machine::onReelsAtRest() {
    co_await SlotMachineLayer::onReelsAtRest();
    if (!checkFirstCol()) co_return;
    const Board& board = outcome().board;
    for (const Cell cell : board.cells()) {
        const CellId id = board[cell].id;
        if (id == PotOfGold || id == WildId) addImages(cell, id);
    }
}

// Each cover is a new one, with a glint of its own, even where one lies already.
void Machine::addImages(Cell cell, CellId id) {
    Sprite& cover =
        addImage_.add(addChild<Sprite>(overlayDepth, fmt::format("{}.png", id), grid().center(cell)));
    cover.setName("addImage");
    Armature& shine = play(glint, cover, glintFromCorner);
    const auto done = [&shine](const std::string&) { shine.removeFromParent(); };
    shine.completed.listen(shine, done);
    shine.loopCompleted.listen(shine, done);
}

// The paid spin shows nothing of its own: its lines are never drawn, and the re-spins follow it. The pause
// between them is the one that the paid spin's lines would have earned.
Task Machine::spinAgain() {
    if (!specialState_) return {};
    return replayStored(std::move(spFreeSpins_), pause(theme().pauses.nextFreeSpin));
}

// The gold goes as the last re-spin's lines are drawn.
Task Machine::onLinesDrawn() {
    if (std::exchange(specialState_, false)) addImage_.dismissAll();
    return {};
}

// The wheel waits for the reply without its button.
fairy::BonusGameLayer& Machine::openWheel(Node& overlay) {
    return addWheel(overlay, bonusDepth);
}

// A rush cut short by a reset leaves no gold behind.
void Machine::onRoundEnd() {
    if (std::exchange(specialState_, false)) addImage_.dismissAll();
    spFreeSpins_.clear();
}

}  // namespace glim::theme1019
