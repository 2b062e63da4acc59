#include "app/layer/play/RewardWindow.h"

#include <fmt/format.h>

#include "app/publicdata/GameData.h"

namespace glim {

RewardWindow::RewardWindow(std::string_view layoutName, Seconds firstLoop, Seconds period)
    : Window(layoutName) {
    idle(firstLoop, period);
}

void RewardWindow::close(const std::function<void()>& then) {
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

std::string themeCover(int themeId) {
    return fmt::format("jpcover_{}.jpg", themeId);
}

std::string themeName(int themeId) {
    return gameData().getThemeNames()[fmt::format("level{}", themeId)].text("");
}

}  // namespace glim
