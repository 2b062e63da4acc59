/*
 * Plays the double-up in rounds: a tapped colour puts up a spinner and sends a request, the answer
 * updates the caller's result, and `reveal` turns the card. A right guess counts the score up and
 * moves the card into the row, ready for the next tap. A wrong one shows a notice, then takes the
 * score away and closes the window. `spinner_` blocks a new guess until the answer, and
 * `cardMoving_` until the cards are at rest.
 */
#include "app/layer/gambler/GamblerGuessGame.h"

#include "app/layer/common/LoadingLoopLayer.h"
#include "app/layer/gambler/GamblerEndLayer.h"
#include "app/layer/gambler/TicketCount.h"
#include "app/layer/shop/Cashier.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

using NumFormatTool::getResultNum;

constexpr Seconds patience = 15s;
constexpr double smallCard = 0.7;
constexpr Vec2 deckPlace{141, 181};
constexpr Vec2 tablePlace{440, 180};
constexpr Vec2 rowPlace{650, 183};
constexpr Vec2 edgeOn{0, 1};

void pulse(Node& button) {
    // Drawn once for each button, so the two can beat out of step.
    const Seconds beat = 0.1s * dice().between(4, 8);
    button.tween().scaleTo(1.1, beat).scaleTo(1, beat).wait(beat).forever();
}

}  // namespace

GamblerGuessGame::GamblerGuessGame(WindowHost& gscene, int curTheme, GamblerResult& result)
    : Window("kog_gamble"),
      gscene_(gscene),
      curTheme_(curTheme),
      result_(result),
      frontCard_(layout().sprite("front_card")),
      backCard_(layout().node("back_card")),
      score_(*this, [this](Coins shown) { layout().label("dst_label").setText(getResultNum(shown)); }) {
    layout().onTap("take_btn", [this] {
        if (!cardMoving_) takeAway();
    });
    layout().onTap("red_btn", [this] { guess(ChooseColor::red); });
    layout().onTap("black_btn", [this] { guess(ChooseColor::black); });

    fitTicketCount(layout(), result.ticketnum);
    layout().label("cur_label").setText(getResultNum(result.finalWinAll));
    score_.set(result.finalWinAll);
    for (int i = 1; i <= 4; ++i) row_.push_back(&layout().node("left_card" + std::to_string(i)));
    frontCard_.setScale(edgeOn);
    for (const char* name : {"btn_red", "btn_black"}) pulse(layout().node(name));

    netManager().registerMsg<GamblerFlipReply>(GameConst::MSGID_GamblerFlip, *this,
                                               [this](const GamblerFlipReply& reply) { onFlipBack(reply); });
}

// The server says only whether the guess is right, so the colour is not sent.
void GamblerGuessGame::guess(ChooseColor color) {
    if (spinner_ || cardMoving_) return;
    if (result_.ticketnum <= 0) return gscene_.cashier().onBuyCoins();
    spinner_ = addChild<LoadingLoopLayer>(1);
    // If no answer comes, the spinner goes by itself and the colour buttons work again.
    spinner_->tween().wait(patience).remove();
    curColor_ = color;
    netManager().requestGamblerFlip(NetManager::Flip::card, curTheme_);
}

void GamblerGuessGame::onFlipBack(const GamblerFlipReply& reply) {
    if (cardMoving_) return;
    dismiss(spinner_);
    result_.ticketnum = reply.ticketNum;
    // A wrong reply carries a `flipAll` of 0, which would wipe the score here.
    if (reply.right) result_.finalWinAll = reply.flipAll;
    layout().label("ticket_label").setText(getResultNum(reply.ticketNum));
    reveal(reply.right);
}

Task GamblerGuessGame::reveal(bool right) {
    // Stays set after a wrong guess, so no tap can start a round while the window is closing.
    cardMoving_ = true;
    // The card's colour follows from the guess and the verdict: red and right, or black and wrong,
    // show the red card; the other two cases show the black one.
    const bool red = right == (curColor_ == ChooseColor::red);
    frontCard_.setImage(red ? "kog_gamble_car_2.png" : "kog_gamble_car_1.png").setScale(1);
    layout().play("turn");
    if (!right) {
        co_await wait(1.5s);
        co_await gone(gscene_.overlay().addChild<GamblerWrongFlip>(100));
        takeAway();
        co_return;
    }

    co_await wait(0.7s);
    layout().play("effect");
    // Runs on beside the cards: they take 0.3 + 0.33 + 0.67 = 1.3 s, so the next guess is open
    // while the last 0.7 s still count.
    score_.countTo(result_.finalWinAll, 2s);
    co_await wait(0.3s);
    co_await cardToNext();
    cardMoving_ = false;
}

Task GamblerGuessGame::cardToNext() {
    // A copy travels to the row, so the front card can stay in its place and be turned edge on at
    // once for the next round.
    Sprite& card = frontCard_.parent()->addChild<Sprite>(0);
    card.setImage(frontCard_.image()).setPosition(frontCard_.position());
    card.tween().scaleTo(smallCard, 0.5s).with().moveTo(rowPlace, 0.5s);
    frontCard_.setScale(edgeOn);

    co_await wait(0.33s);
    backCard_.pose() = {};  // the turn has left it edge on
    backCard_.setPosition(deckPlace).setScale(smallCard);
    backCard_.tween().moveTo(tablePlace, 0.33s).with().scaleTo(1, 0.33s);
    // The oldest card removes itself after its move, so its pointer must leave the row now; the
    // loop below then shifts just the three that stay.
    row_.front()->tween().moveBy({300, 0}, 0.33s).with().fadeOut(0.33s).remove();
    row_.pop_front();
    for (Node* older : row_) older->tween().moveBy({60, 0}, 0.33s);
    row_.push_back(&card);
    co_await wait(0.67s);
}

void GamblerGuessGame::takeAway() {
    netManager().requestGamblerFlip(NetManager::Flip::quit, curTheme_);
    removeFromParent();
}

}  // namespace glim
