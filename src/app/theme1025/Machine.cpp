/*
 * Adds a power column, a wolf and a board that goes dark for the bonus to the shared slot machine,
 * by overriding its steps. readReply stores the figures, and onReelsAtRest shows them if an energy
 * symbol has landed. celebrateBonus hides the board, presentBonus starts its return, and
 * onRoundEnd restores it if no return is running. bgArr holds the nodes that are hidden and faded
 * apart from the reels, and boardHidden_ stays true until all of them are back.
 */
#include "app/theme1025/Machine.h"

#include "app/layer/play/LineNumPad.h"
#include "app/machine/ReelView.h"
#include "app/theme1025/Descriptor.h"

namespace glim::theme1025 {
namespace {

constexpr int bonusDepth = 16;
const Animation energyHit{"1025_162501_anim", "1025_162501_hit", {-3, 0}};
constexpr Seconds beforeDark = 0.5s;
constexpr Seconds darkFor = 2.2s;
constexpr Seconds beforeReturn = 1.9s;  // from the end of the hunt to the scenery's fade
constexpr Seconds fadeTime = 1s;

// The full background is not in the list, so it stays on show when the rest goes dark.
bool isScenery(Node& node) {
    if (dynamic_cast<LineNumPad*>(&node)) return true;
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite) return false;
    const std::string& image = sprite->image().name;
    return image == sideImage || image == lowerImage || image == frontImage;
}

}  // namespace

Machine::Machine()
    : SlotMachineLayer(describe()),
      cellNode(addChild<RectClip>(effectClipDepth, grid().window())),
      column_(*this) {
    // The base class has built the scenery from describe() by now. The column's two pieces and the
    // clip don't match isScenery, so they are added by hand.
    for (const auto& child : children())
        if (isScenery(*child)) bgArr.emplace_back(*child);
    bgArr.emplace_back(column_.backdrop());
    bgArr.emplace_back(column_.front());
    bgArr.emplace_back(cellNode);
    after(0.5s, [this] {
        wolf = addChild<Armature>(SlotZorder::bg, "1025_wolf_anim", screenCenter() + Vec2{385, -160});
        wolf->setName("wolf");
        // Only the end of the entrance matters here: it starts the idle movement and marks the
        // wolf as present. The wolf is not in bgArr, so it stays when the board is hidden.
        wolf->completed.listen(*this, [this](const std::string& movement) {
            if (movement != "1025_wolf_appear") return;
            wolf->play("1025_wolf_stand");
            wolfShow = true;
        });
        wolf->play("1025_wolf_appear");
    });
}

// A reply that leaves them out keeps the last figures.
void Machine::readReply(SpinReply& reply) {
    // Kept within 0 to fullPower because charge turns it into a percentage and a height: 60 is
    // taken as 50. The column is not redrawn here, so the new figures wait for the reels to stop.
    engNum = std::clamp(reply.param["engNum"].integer(engNum), 0, fullPower);
    betPool = reply.param.has("poolBet") ? parseAmount(reply.param["poolBet"]) : betPool;
}

void Machine::onSpinStart(SpinKind) {
    if (!wolfShow) bringWolf();
}

void Machine::bringWolf() {
    if (wolf) wolf->play("1025_wolf_appear");
}

Task Machine::onReelsAtRest() {
    co_await SlotMachineLayer::onReelsAtRest();
    if (checkspecial()) chargePower();
}

bool Machine::checkspecial() {
    const Board& board = outcome().board;
    return std::ranges::any_of(board.cells(), [&](Cell cell) { return board[cell] == CellString{EnergyId}; });
}

// Every stone lights up where it lies, on a line or not, until the next spin.
void Machine::chargePower() {
    column_.charge(engNum, betPool);
    if (wolf) wolf->play("1025_wolf_disappear");
    // Makes the next spin call the wolf back.
    wolfShow = false;
    const Board& board = outcome().board;
    for (const Cell cell : board.cells())
        if (board[cell] == CellString{EnergyId})
            untilNextSpin(play(energyHit, cellNode, grid().center(cell)));
}

void Machine::allShow(bool flag) {
    for (const auto& node : bgArr) {
        if (!node) continue;
        // Nodes brought back start fully transparent and wait for a fade, whereas the reels show
        // at once.
        if (flag) node->setOpacity(0);
        node->setVisible(flag);
    }
    for (int col = 1; col <= grid().colnum; ++col) reels().setColVisible(col, flag);
    // True for either flag, since after allShow(true) the scenery still can't be seen.
    boardHidden_ = true;
}

// No symbol wins them: the panel is up, and their start pop-up follows after a breath.
Task Machine::celebrateFreeSpins() {
    co_await wait(pause(theme().pauses.nextFreeSpin));
}

// The board goes dark for a while before the hunt.
Task Machine::celebrateBonus() {
    lines().hideAllLines();
    lines().removeBanner();
    co_await wait(beforeDark);
    allShow(false);
    co_await wait(darkFor);
    allShow(true);
}

Task Machine::presentBonus() {
    co_await SlotMachineLayer::presentBonus();
    column_.showEmpty();
    // Kept in a member and not awaited, so the round can go on during the fade and onRoundEnd can
    // tell that it is running.
    boardReturn_ = fadeBoardIn();
}

Task Machine::fadeBoardIn() {
    co_await wait(beforeReturn);
    allShow(true);
    for (const auto& node : bgArr)
        if (node) node->tween().fadeIn(fadeTime);
    co_await wait(fadeTime);
    // Settles every node at full opacity and clears boardHidden_.
    showBoardNow();
}

void Machine::showBoardNow() {
    for (const auto& node : bgArr) {
        if (!node) continue;
        node->setVisible(true);
        node->setOpacity(255);
    }
    for (int col = 1; col <= grid().colnum; ++col) reels().setColVisible(col, true);
    boardHidden_ = false;
}

// A round that was abandoned in the dark brings the board back at once.
void Machine::onRoundEnd() {
    // A fade still under way is left to finish, because showing the board now would cut it short.
    if (boardHidden_ && !boardReturn_.active()) showBoardNow();
}

Coins Machine::readBonus(const Json& result) {
    // If parse throws, hunt_ keeps its former value.
    hunt_ = HuntResult::parse(result);
    return hunt_.winTotleBet;
}

Task Machine::playBonusGame() {
    // Relies on readBonus having filled hunt_ for this round.
    auto& game = onOverlay<BonusGameLayer>(bonusDepth, hunt_);
    co_await game.play();
    game.removeFromParent();
}

}  // namespace glim::theme1025
