/*
 * Builds the woodpile of baskets from a layout and runs one pick for each prize. The layout gives
 * the places and the labels, the pick board deals the prizes and reports how many picks are left,
 * and the score counts up through countTo, which the board is given as its way of counting.
 */
#include "app/theme1020/TokenGame.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/families/GroveFamily.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1020/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1020 {
namespace {

constexpr int baskets = 12;
constexpr Coins chestPrize = 8400;
constexpr Seconds countTime = 1.6s;

PickBoardStyle woodpile(Node& pile, std::vector<Coins> others) {
    PickBoardStyle style{.back = "1020_extract_item_1.png",
                         .faceOf = prizePicture,
                         .itemSize = {150, 130},
                         .release = grove::ownTouches,
                         .opening = {"1020_extract_anim_in", "1020_extract_anim_in_active_11"},
                         .itemScale = config().Device_Is_Ipad ? 1.0 : 0.9,
                         .digits = smallDigits,
                         .prizeOffset = {0, -35},
                         .plainPrizes = true,
                         .prizeTint = gold,
                         .others = std::move(others),
                         .othersRepeat = true,
                         .missingStayCovered = true,
                         .otherTint = Color::white(),
                         .othersSound = "bonus_fp",
                         .othersDuck = 1s,
                         .beforeOthers = 1s,
                         .othersAfterOpening = true,
                         .otherStep = 0s,
                         .afterOthers = 3s};
    // The layout marks the places with children tagged 1 to 12. Each gives its position and is
    // then removed, so that only the board's own baskets are seen. A tag that is not found still
    // adds a place, at the origin, which keeps the list at twelve.
    for (int tag = 1; tag <= baskets; ++tag) {
        Node* const placeholder = pile.childByTag(tag);
        style.places.push_back(placeholder ? placeholder->position() : Vec2{});
        if (placeholder) placeholder->removeFromParent();
    }
    return style;
}

}  // namespace

std::string prizePicture(Coins prize) {
    // A prize of 8400 already shows the chest, one of 8399 an ordinary picture. The draw is made
    // at each call, so equal prizes may look different.
    if (prize >= chestPrize) return "1020_extract_item_6.png";
    return fmt::format("1020_extract_item_{}.png", dice().between(2, 5));
}

// The members are built in the order of their declaration, and the labels and the board all need
// layout_ first. The board becomes a child of the same layer that held the placeholders, so their
// positions hold for its baskets unchanged.
TokenGame::TokenGame(std::vector<Coins> others)
    : FeatureScreen(Beneath::live),
      layout_(addChild<Layout>(0, "theme1020_minigame")),
      winlabel_(replaceByDigits(layout_, "win_label", smallDigits, "0", 1, "winlabel")),
      timelabel_(replaceByDigits(layout_, "timerlabel", bigDigits, "0", 0.7, "timelabel")),
      board_(layout_.node("wood_layer")
                 .addChild<PickBoard>(1, woodpile(layout_.node("wood_layer"), std::move(others)))),
      score_(*this, [this](Coins shown) { winlabel_.setText(atlasText(shown)); }) {
    // Anchored at its left edge, the number grows to the right as the score gains digits.
    winlabel_.setAnchor({0, 0.5}).setTint(gold).setScale(1.6);
    board_.counted.listen(*this, [this](Coins, int left) { timelabel_.setText(std::to_string(left)); });
    board_.countWith([this](Coins, Coins to) { return countTo(to); });
    musicPlay().playBonusMusic();
}

Task TokenGame::play(std::vector<Coins> prizes) {
    timelabel_.setText(std::to_string(prizes.size()));
    // Counted before the list is moved from: within the call itself, the size might be read after
    // the move, as arguments have no fixed order.
    const int picks = static_cast<int>(prizes.size());
    co_await board_.play(std::move(prizes), picks);
}

// An opening sounds twice: as the basket is touched and as its score starts to count.
Task TokenGame::countTo(Coins sum) {
    for (int play = 0; play < 2; ++play) musicPlay().playThemeSound("bonus_fp", 1s);
    co_await score_.countTo(sum, countTime, gameFrameRate);
}

}  // namespace glim::theme1020
