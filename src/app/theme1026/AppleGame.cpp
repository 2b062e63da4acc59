/*
 * Plays a pick game over ten covered apples, with cards dealt from two lists in the reply. The
 * constructor swaps the layout's placeholders for sprites and hands them to a TokenBoard; play
 * then gives the board one callback that turns chosen apples through reveal and another that turns
 * the rest through showOther. The order of winCards, not the apple chosen, decides which card
 * comes up.
 */
#include "app/theme1026/AppleGame.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "app/machine/families/GroveFamily.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1026/Descriptor.h"

namespace glim::theme1026 {
namespace {

constexpr int apples = 10;
constexpr Seconds uncovering = 0.5s;
constexpr int endLoops = 3;
constexpr Seconds afterEndCard = 1s;
constexpr Seconds afterOthers = 3s;
const Animation burst{"1026_extract_effect_anim", "1026_extract_effect_loop"};

std::vector<AppleCard> cardsOf(const Json& list) {
    return list.map([](const Json& card) {
        return AppleCard{card["cardType"].integer(), card["num"].integer()};
    });
}

}  // namespace

AppleCards AppleCards::parse(const Json& result) {
    return {.winCards = cardsOf(result["winCards"]), .leftCards = cardsOf(result["leftCards"])};
}

std::string cardPicture(AppleCard card) {
    // A type 1 card shows the item one above its number, so 2 gives item 3. A card that matches
    // none of the cases gets item 2, the same picture as a type 1 card of 1.
    if (card.cardType == 1 && card.num >= 1 && card.num <= 3)
        return fmt::format("1026_extract_item_{}.png", card.num + 1);
    if (card.ends() && card.num == 3) return "1026_extract_item_5.png";
    if (card.ends() && card.num == 30) return "1026_extract_item_6.png";
    return "1026_extract_item_2.png";
}

// Empty for a card that doesn't end the game. Among those that do, 30 has its own movement and any
// other number shares one.
std::string endMovement(AppleCard card) {
    if (!card.ends()) return {};
    return card.num == 30 ? "1026_extract_item_anim_6" : "1026_extract_item_anim_5";
}

AppleGame::AppleGame()
    : FeatureScreen(Beneath::live),
      layout_(addChild<Layout>(0, "theme1026_mgame")),
      appleLayer_(layout_.node("apple_layer")),
      winlabel_(replaceByDigits(layout_, "win_label", bigDigits, "0", 1, "winlabel")) {
    winlabel_.setScale(0.6);
    std::vector<Node*> covered;
    for (int tag = 1; tag <= apples; ++tag) {
        Node& placeholder = layout_.node(fmt::format("apple{}", tag));
        // Read before the placeholder is removed, since the node may not outlive that call.
        const Vec2 place = placeholder.position();
        placeholder.removeFromParent();
        covered.push_back(&appleLayer_.addChild<Sprite>(0, "1026_extract_item_1.png", place));
        covered.back()->setName(fmt::format("apple_{}", tag));
    }
    // The sprites are handed over in tag order, the order that the board's apple numbers refer to.
    board_ = &appleLayer_.addChild<TokenBoard>(2, std::move(covered), Animation{}, grove::ownTouches);
    musicPlay().playBonusMusic();
}

Task AppleGame::play(AppleCards cards) {
    // The game ends at its end card; a list that lacks one ends after its last card.
    std::vector<AppleCard> dealt = cards.winCards;
    const auto end = std::ranges::find_if(dealt, &AppleCard::ends);
    if (end != dealt.end()) dealt.erase(end + 1, dealt.end());
    // Holds its own copy of the dealt cards, while turn below refers to cards.leftCards, which
    // lives in this coroutine until play ends.
    const TokenBoard::Show uncover = [this, dealt](int apple, int entry) {
        return reveal(apple, dealt[entry]);
    };
    co_await board_->play(static_cast<int>(dealt.size()), uncover);

    // One sound serves for all the remaining apples, and there is none if every apple was chosen.
    if (!board_->rest().empty()) musicPlay().playThemeSound("bonus_fp", 1s);
    const std::vector<AppleCard>& others = cards.leftCards;
    const TokenBoard::Turn turn = [this, &others](int apple, std::optional<int> entry) {
        if (entry) showOther(apple, others[*entry]);
        return Task{};
    };
    co_await board_->turnOthers(static_cast<int>(others.size()), turn, TokenBoard::Beyond::none);
    co_await wait(afterOthers);
}

Task AppleGame::reveal(int apple, AppleCard card) {
    const Vec2 place = board_->place(apple);
    // An apple sounds twice as it is touched: before its burst and as the burst begins.
    musicPlay().playThemeSound("bonus_fp", 1s);
    const Handle<Armature> flash = glim::play(burst, appleLayer_, place, 1);
    musicPlay().playThemeSound("bonus_fp", 1s);
    co_await wait(uncovering);

    Sprite& face = board_->token<Sprite>(apple);
    face.setImage(cardPicture(card));
    // Every revealed card counts, the end card too: 2, 3 and a closing 30 show 2, 5 and 35.
    curnum_ += card.num;
    winlabel_.setText(std::to_string(curnum_));
    if (card.ends()) {
        // The closing animation plays in the same place, so the face is hidden for its three loops
        // and then shown again with its picture already set.
        face.setVisible(false);
        Armature& closing = appleLayer_.addChild<Armature>(1, "1026_extract_item_anim", place);
        closing.setName("endCard");
        const std::string movement = endMovement(card);
        co_await closing.play(movement, endLoops);
        face.setVisible(true);
        closing.removeFromParent();
        co_await wait(afterEndCard);
    }
    // A burst that has gone or has no movement left counts as over. Waiting for it last means that
    // reveal never returns with its burst still playing.
    const std::function burstEnded = [flash] { return !flash || flash->movement().empty(); };
    co_await waitUntil(burstEnded);
    if (flash) flash->removeFromParent();
}

// The rest take the left cards in their order, in grey under a burst that stays; an apple beyond that list
// stays covered.
void AppleGame::showOther(int apple, AppleCard card) {
    Sprite& face = board_->token<Sprite>(apple);
    // curnum_ is left alone, so these cards are shown but not added to the win.
    face.setImage(cardPicture(card));
    greyOut(face);
    glim::play(burst, appleLayer_, board_->place(apple), 1);
}

}  // namespace glim::theme1026
