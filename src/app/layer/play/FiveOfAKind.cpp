/*
 * Shows one of two layouts at the screen's centre, then folds it flat after 1.6 seconds.
 */
#include "app/layer/play/FiveOfAKind.h"

namespace glim {

FiveOfAKind::FiveOfAKind(EffectType kind) : Window(kind == EffectType::sixofakind ? "6kind" : "5kind") {
    setAnchor({0.5, 0.5}).setPosition(screenCenter());
    tween().wait(1.6s).scaleTo({1, 0}, 0.3s, Ease::backIn).remove();
}

}  // namespace glim
