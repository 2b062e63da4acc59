// Announces the theme that a new level has opened, and offers to go there. It closes by itself.
#pragma once

#include "app/layer/play/RewardWindow.h"

namespace glim {

class UnlockTheme : public RewardWindow {
public:
    UnlockTheme();

    void setThemeImg(std::string_view image) { layout().sprite("theme_img").setImage(image); }

    std::function<void()> confirmCallback;
    std::function<void()> closeCallback;

private:
    void answer(const std::function<void()>& callback);
};

}  // namespace glim
