// The settings window: the two sound switches, the player's number, and the ways to shop, support and
// Facebook.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/WindowHost.h"

namespace glim {

class SettingLayer : public Window {
public:
    explicit SettingLayer(WindowHost& scene);

private:
    // Binds a control that clicks once it has done its work.
    void onClick(std::string_view control, const std::function<void()>& action);
    void switchSound();
    void switchMusic();
    void showSwitches();
    void connectFacebook();

    WindowHost& scene_;
};

}  // namespace glim
