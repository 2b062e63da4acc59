/*
 * Runs the idle loop and the closing that reward windows share.
 */
#include "app/layer/play/RewardWindow.h"

namespace glim {

RewardWindow::RewardWindow(std::string_view layoutName, Seconds firstLoop, Seconds period)
    : Window(layoutName) {
    idle(firstLoop, period);
}

void RewardWindow::close(const std::function<void()>& then) {
    // The callback may be a member of this window, as in UnlockTheme, so it must run before the
    // removal.
    if (then) guarded(then);
    removeFromParent();
}

Task RewardWindow::idle(Seconds firstLoop, Seconds period) {
    co_await wait(firstLoop);
    for (;;) {
        layout().play("loop");
        co_await wait(period);
    }
}

}  // namespace glim
