/*
 * Plays the two features of the theme. A basket event is read with the reply, held in addBoard_
 * and played when the reels come to rest, where its outcome is written into the spin's win, lines
 * and board. The token bonus opens its coin screen on request, reads the deal into bonus_ when the
 * reply comes, then plays the coins and the baskets in turn.
 */
#include "app/theme1020/Machine.h"

#include "app/theme1020/BasketPick.h"
#include "app/theme1020/Descriptor.h"
#include "app/theme1020/TokenGame.h"

namespace glim::theme1020 {
namespace {

constexpr Seconds beforeBaskets = 1s;
constexpr Seconds flight = 1s;
constexpr Seconds fade = 0.5s;
constexpr int signDepth = 1;  // on the play scene, over its bars and win box, which came first

std::vector<Coins> awardsOf(const Json& list) {
    return list.map([](const Json& entry) { return parseAmount(entry["awardNum"]); });
}

}  // namespace

// The picks only choose the face of the coin; how many baskets may be opened follows from the
// number of prizes.
TokenBonus TokenBonus::parse(const Json& result) {
    return {.picks = result["winSt1"]["awardNum"].integer(),
            .prizes = awardsOf(result["winSt2"]),
            .others = awardsOf(result["awardSt2"])};
}

void Machine::onSpinStart(SpinKind) {
    addBoard_.reset();
}

void Machine::readReply(SpinReply& reply) {
    addBoard_ = AddBoard::read(reply);
}

// The plain win of a multiplied spin counts up at once; the rest follows the basket's sign to the win box.
Task Machine::onReelsAtRest() {
    if (!addBoard_) {
        co_await SlotMachineLayer::onReelsAtRest();
        co_return;
    }
    // A copy, so that the event outlives a reset of addBoard_ while this task is suspended.
    const AddBoard event = *addBoard_;
    // Taken before the total replaces it: a win of 200 with a total of 600 shows 200 first, while
    // the outcome already holds 600.
    const Coins plain = outcome().win;
    outcome().win = event.winTotal;
    if (event.multiplies()) showInterimWin(plain);
    co_await wait(beforeBaskets);
    co_await pickBasket(event);
}

Task Machine::pickBasket(AddBoard event) {
    gscene().counters().piles().hide();
    auto& baskets = onOverlay<BasketPick>(99);
    co_await baskets.play(event.outcome());
    // Read before the screen is removed, since the sign or the stars start from here.
    const Vec2 from = baskets.pickedPlace();
    baskets.removeFromParent();
    if (event.multiplies()) {
        co_await flyMultiplier(from, event.addType);
    } else {
        co_await turnWild(from, event);
    }
}

Task Machine::flyMultiplier(Vec2 from, AddBoard::Type type) {
    const std::string sign = type == AddBoard::Type::lowerMultiple ? "1020_ui_side_sence_anim_2.png"
                                                                   : "1020_ui_side_sence_anim_3.png";
    Sprite& flying = untilNextSpin(gscene().overlay().addChild<Sprite>(signDepth, sign, from));
    const Vec2 winBox{screenCenter().x, 40};
    co_await flying.tween().jumpTo(winBox, 200, 1, flight);
    flying.removeFromParent();
}

// Every cell of the symbol turns wild at once; with none on the board the spin simply goes on.
Task Machine::turnWild(Vec2 from, AddBoard event) {
    outcome().lines = event.lines;
    Task last;
    for (const Cell cell : outcome().board.cells()) {
        // The symbol is compared before its cell is overwritten, and the board itself is changed
        // at once, ahead of the picture that flies to it.
        if (outcome().board[cell] != event.changeEle) continue;
        outcome().board[cell] = {WildId};
        last = flyWild(from, cell);
    }
    // Each flight takes the same 1 s and then 0.5 s, so the one started last stands for them all.
    co_await last;
}

Task Machine::flyWild(Vec2 from, Cell cell) {
    const Vec2 center = grid().center(cell);
    Sprite& star =
        untilNextSpin(addChild<Sprite>(SlotZorder::effectDepth, "1020_ui_side_sence_anim_4.png", from));
    co_await star.tween().moveTo(center, flight);
    // Not awaited: the star fades out while the wild fades in over the same half second.
    star.tween().fadeTo(0, fade).remove();

    reels().setAElementSpriteFrame(cell, "112001.png");
    // The cell already has its new picture but stays hidden under the sprite that fades in. It is
    // shown before that sprite goes, so the cell is never seen empty.
    reels().setAElementVisible(cell, false);
    Sprite& wild = untilNextSpin(addChild<Sprite>(SlotZorder::effectDepth, "112001.png", center));
    wild.setOpacity(0);
    co_await wild.tween().fadeTo(255, fade);
    reels().setAElementVisible(cell, true);
    wild.removeFromParent();
}

// The coins wait for the reply under their countdown.
void Machine::onBonusRequested() {
    coins_ = onOverlay<CoinPick>(SlotZorder::bigWinDepth);
}

// The base is the sum of the prizes, so 100, 250 and 50 give 400; the value returned is the
// server's own total, read separately.
Coins Machine::readBonus(const Json& result) {
    bonus_ = TokenBonus::parse(result);
    Coins sum = 0;
    for (const Coins prize : bonus_.prizes) sum += prize;
    setBonusBase(sum);
    return parseAmount(result["winTotalBet"]);
}

Task Machine::playBonusGame() {
    // The coin screen was opened by onBonusRequested, which must have run before this.
    co_await coins_->play(bonus_.picks);
    coins_->removeFromParent();
    auto& baskets = onOverlay<TokenGame>(99, bonus_.others);
    co_await baskets.play(bonus_.prizes);
    baskets.removeFromParent();
}

}  // namespace glim::theme1020
