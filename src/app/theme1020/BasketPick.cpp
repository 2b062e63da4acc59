/*
 * Lays three baskets over their backdrop and runs a single pick on an outcome dealt beforehand.
 */
#include "app/theme1020/BasketPick.h"

#include "platform/ui/Layout.h"

namespace glim::theme1020 {
namespace {

OneOfThreeStyle baskets() {
    return {.item = {"1020_ui_side_sence_anim", "1020_ui_side_sence_1"},
            .opens = {"1020_ui_side_sence_2", "1020_ui_side_sence_4", "1020_ui_side_sence_6"},
            .faces = {"1020_ui_side_sence_anim_2.png", "1020_ui_side_sence_anim_3.png",
                      "1020_ui_side_sence_anim_4.png"},
            .faceDelay = 0.6s,
            .places = threePlaces(),
            .sound = "3v1_2",
            .afterOthers = 2.1s};
}

}  // namespace

// The middle comes first, so index 1 is the left place, 215 points from it, and index 2 the right.
std::vector<Vec2> threePlaces() {
    const Vec2 middle = screenCenter() - Vec2{0, 50};
    return {middle, middle - Vec2{215, 0}, middle + Vec2{215, 0}};
}

// The reference must be bound here, before the backdrop exists; depth 1 keeps the baskets over it.
BasketPick::BasketPick() : FeatureScreen(Beneath::shut), baskets_(addChild<OneOfThree>(1, baskets())) {
    addChild<Layout>(0, "theme1020_sgame");
}

Task BasketPick::play(int outcome) {
    co_await baskets_.play(outcome, OneOfThree::restOf(outcome));
}

}  // namespace glim::theme1020
