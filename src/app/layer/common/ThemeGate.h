// The way from a window into a theme, as the scene beneath the window offers it.
#pragma once

namespace glim {

class ThemeGate {
public:
    virtual bool themeIsLocked(int themeId) const = 0;
    // Fetches the theme's files if need be, and enters it. The lock is not checked.
    virtual void enterNewGame(int themeId) = 0;

protected:
    ~ThemeGate() = default;
};

}  // namespace glim
