/*
 * Writes either the unlock level or a notice without one into the padlock's two labels, so neither
 * keeps text from an earlier call.
 */
#include "app/layer/common/Cover_Locker.h"

namespace glim {

Cover_Locker::Cover_Locker() : Layout("cover_lock") {
    setAnchor({0.5, 0.5});
}

void Cover_Locker::setUnlockLevel(int level) {
    label("level_label").setText(fmt::format("LEVEL {}", level));
    label("locker_lv_label").setText(std::to_string(level));
}

void Cover_Locker::setComingSoon() {
    label("level_label").setText("COMING SOON");
    label("locker_lv_label").setText("?");
}

}  // namespace glim
