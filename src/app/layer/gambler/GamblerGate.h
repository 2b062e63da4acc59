// The lobby, as the King of Gamblers' windows see it.
#pragma once

#include "app/layer/common/WindowHost.h"

namespace glim {

class GamblerGate : public WindowHost {
public:
    // Fetches the theme's files if need be, and starts a game on it.
    virtual void enterGamblerGame(int themeId) = 0;
    // Shows the lobby's offers again.
    virtual void restartPopUps() = 0;

protected:
    ~GamblerGate() = default;
};

}  // namespace glim
