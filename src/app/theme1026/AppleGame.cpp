#include "app/theme1026/AppleGame.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1026/Descriptor.h"

namespace glim::theme1026 {
namespace {

constexpr int apples = 10;
constexpr Size appleSize{150, 150};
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
    if (card.cardType == 1 && card.num >= 1 && card.num <= 3)
        return fmt::format("1026_extract_item_{}.png", card.num + 1);
    if (card.ends() && card.num == 3) return "1026_extract_item_5.png";
    if (card.ends() && card.num == 30) return "1026_extract_item_6.png";
    return "1026_extract_item_2.png";
}

std::string endMovement(AppleCard card) {
    if (!card.ends()) return {};
    return card.num == 30 ? "1026_extract_item_anim_6" : "1026_extract_item_anim_5";
}

AppleGame::AppleGame()
    : layout_(addChild<Layout>(0, "theme1026_mgame")),
      appleLayer_(layout_.node("apple_layer")),
      winlabel_(replaceByDigits(layout_, "win_label", bigDigits, "0", 1, "winlabel")) {
    winlabel_.setScale(0.6);
    std::vector<Rect> areas;
    for (int tag = 1; tag <= apples; ++tag) {
        Node& placeholder = layout_.node(fmt::format("apple{}", tag));
        const Vec2 place = placeholder.position();
        placeholder.removeFromParent();
        places_.push_back(place);
        apples_.push_back(&appleLayer_.addChild<Sprite>(0, "1026_extract_item_1.png", place));
        apples_.back()->setName(fmt::format("apple_{}", tag));
        areas.push_back({place - Vec2{appleSize.width / 2, appleSize.height / 2}, appleSize});
    }
    pick_ = &appleLayer_.addChild<ScriptedPick>(2, areas, ScriptedPick::Release::inside);
    musicPlay().playBonusMusic();
}

Task AppleGame::play(AppleCards cards) {
    // The game ends at its end card; a list that lacks one ends after its last card.
    std::vector<AppleCard> dealt = cards.winCards;
    const auto end = std::ranges::find_if(dealt, &AppleCard::ends);
    if (end != dealt.end()) dealt.erase(end + 1, dealt.end());
    const ScriptedPick::Reveal uncover = [this, dealt](int apple, int entry) {
        return reveal(apple, dealt[entry]);
    };
    co_await pick_->play(static_cast<int>(dealt.size()), uncover);
    co_await showOtherBottles(std::move(cards.leftCards));
    co_await wait(afterOthers);
}

Task AppleGame::reveal(int apple, AppleCard card) {
    const Vec2 place = places_[apple];
    // An apple sounds twice as it is touched: before its burst and as the burst begins.
    musicPlay().playThemeSound("bonus_fp", 1s);
    const Handle<Armature> flash = glim::play(burst, appleLayer_, place, 1);
    musicPlay().playThemeSound("bonus_fp", 1s);
    co_await wait(uncovering);

    Sprite& shown = *apples_[apple];
    shown.setImage(cardPicture(card));
    curnum_ += card.num;
    winlabel_.setText(std::to_string(curnum_));
    if (card.ends()) {
        shown.setVisible(false);
        Armature& closing = appleLayer_.addChild<Armature>(1, "1026_extract_item_anim", place);
        closing.setName("endCard");
        const std::string movement = endMovement(card);
        co_await closing.play(movement, endLoops);
        shown.setVisible(true);
        closing.removeFromParent();
        co_await wait(afterEndCard);
    }
    const std::function burstEnded = [flash] { return !flash || flash->movement().empty(); };
    co_await waitUntil(burstEnded);
    if (flash) flash->removeFromParent();
}

// The rest take the left cards in their order; an apple beyond that list stays covered.
Task AppleGame::showOtherBottles(std::vector<AppleCard> others) {
    const std::vector<int>& rest = pick_->rest();
    if (!rest.empty()) musicPlay().playThemeSound("bonus_fp", 1s);
    for (std::size_t j = 0; j < rest.size() && j < others.size(); ++j) {
        const int apple = rest[j];
        Sprite& shown = *apples_[apple];
        shown.setImage(cardPicture(others[j]));
        greyOut(shown);
        glim::play(burst, appleLayer_, places_[apple], 1);
    }
    co_return;
}

}  // namespace glim::theme1026
