/*
 * Lays three cards out from one placeholder in the layout, turns the dealt multipliers into
 * picture indexes and hands both to the shared one-of-three kit, which runs the pick. The
 * constructor shows the tokens' win at once; play() then brings the dealt values. The result
 * labels wait for the kit's othersOpen event, so the total does not give the multiplier away
 * before the pick.
 */
#include "app/theme1023/MultiplierPick.h"

#include "app/machine/FeaturePopup.h"
#include "app/machine/families/GroveFamily.h"
#include "app/theme1023/Descriptor.h"
#include "app/theme1023/TokenGame.h"

namespace glim::theme1023 {
namespace {

constexpr double spacing = 180;

// Multipliers 1, 2 and 3 are faces 0, 1 and 2; another shows as 1.
int faceOf(int multiplier) {
    return multiplier == 2 || multiplier == 3 ? multiplier - 1 : 0;
}

OneOfThreeStyle cards(Vec2 first) {
    return {.closed = "1023_extract_item_4.png",
            .burst = {"1023_extract_anim", "1023_extract_item_effect_loop"},
            .faces = {"1023_extract_item_5.png", "1023_extract_item_6.png", "1023_extract_item_7.png"},
            .faceDelay = 0.5s,
            .places = {first, first + Vec2{spacing, 0}, first + Vec2{2 * spacing, 0}},
            .itemSize = {170, 200},
            .release = grove::ownTouches,
            .sound = "3v1_2",
            .pickSound = "bonus_fp",
            .afterOthers = 2.5s};
}

Vec2 firstCard(Layout& layout) {
    Node& placeholder = layout.node("item1");
    const Vec2 place = placeholder.position();
    placeholder.removeFromParent();
    return place;
}

}  // namespace

// layout_ must stay declared before cards_: members are built in declaration order, and the cards
// take their first place from the layout.
MultiplierPick::MultiplierPick(Coins prescore)
    : FeatureScreen(Beneath::live),
      prescore_(prescore),
      layout_(addChild<Layout>(0, "theme1023_mgame2")),
      cards_(layout_.node("contentlayer").addChild<OneOfThree>(1, cards(firstCard(layout_)))) {
    replaceByDigits(layout_, "scorelabel", smallDigits, atlasText(prescore_), 0.6);
    // play() fills these labels by index, so changing the order of the names would swap the
    // results.
    for (const char* name : {"score_label", "timer_label", "total_label"})
        labels_.push_back(&replaceByDigits(layout_, name, smallDigits));
}

// The labels fill in as the cards not picked open.
Task MultiplierPick::play(int multiplier, std::vector<int> others, Coins total) {
    const int face = faceOf(multiplier);
    std::vector<int> rest;
    for (const int other : others) rest.push_back(faceOf(other));
    // With fewer than two others dealt, the faces of the two unpicked cards are derived from the
    // picked one.
    if (rest.size() < 2) rest = OneOfThree::restOf(face);
    cards_.othersOpen.listen(*this, [this, multiplier, total] {
        labels_[0]->setText(atlasText(prescore_));
        labels_[1]->setText(std::to_string(multiplier));
        labels_[2]->setText(atlasText(total));
    });
    co_await cards_.play(face, rest);
}

}  // namespace glim::theme1023
