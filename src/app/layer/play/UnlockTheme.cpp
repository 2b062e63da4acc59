/*
 * Both buttons and the countdown end in answer(), which reads its callback only then, so the
 * callbacks can be set after construction.
 */
#include "app/layer/play/UnlockTheme.h"

#include "app/layer/common/PopupCountdown.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {

UnlockTheme::UnlockTheme() : RewardWindow("window_unlock_theme", 1.7s, 1.7s) {
    const auto decline = [this] { answer(closeCallback); };
    layout().onTap("ok_btn", [this] { answer(confirmCallback); });
    layout().onTap("close_btn", decline);
    addCountdown(*this, decline, 250, 0, 10);
}

void UnlockTheme::answer(const std::function<void()>& callback) {
    musicPlay().playBtnEft();
    close(callback);
}

}  // namespace glim
