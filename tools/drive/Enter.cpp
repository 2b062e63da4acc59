/*
 * Brings the game from wherever it is into a chosen theme, by touch. enter() goes to the lobby
 * first, turns pages until the theme's slot is on screen, taps it, and answers the bet choice if
 * one appears. Between steps it waits for the game to settle, so that a tap does not land on
 * something still moving.
 */
#include "tools/drive/Enter.h"

#include <fmt/format.h>

#include "app/PackagedModules.h"
#include "app/layer/common/Modules.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/Constants.h"
#include "app/scenes/lobby/LevelScene.h"
#include "tools/drive/Player.h"

namespace glim::drive {
namespace {

constexpr int mostPages = 8;

bool inLobby() {
    const auto* lobby = dynamic_cast<LevelScene*>(&stage().scene());
    return lobby && lobby->ready();
}

bool inTheme() {
    return playScene() && playScene()->idle();
}

ThemeSlot& turnTo(Driver& driver, int themeId) {
    const Size screen = screenSize();
    for (int page = 0; page < mostPages; ++page) {
        auto* slot = dynamic_cast<ThemeSlot*>(find(fmt::format("theme_{}", themeId)));
        // A slot can exist while its page is off screen, so its centre must be on the screen
        // before it can be tapped.
        if (slot && Rect{{}, screen}.contains(slot->screenBox().center())) return *slot;
        driver.drag({screen.width * 0.7, screen.height / 2}, {screen.width * 0.3, screen.height / 2});
        driver.wait(0.3s);
        settle(driver);
    }
    throw std::runtime_error(fmt::format("theme {} is on no page", themeId));
}

Button* firstChoice() {
    for (Node* node : shownNodes()) {
        auto* button = dynamic_cast<Button*>(node);
        // Passes over close buttons, which would dismiss the layer instead of choosing.
        if (button && reachable(*button) && button->controlName().find("close") == std::string::npos)
            return button;
    }
    return nullptr;
}

}  // namespace

std::vector<int> registeredThemes() {
    Modules packaged;
    addPackagedModules(packaged);
    std::vector<int> themes;
    // Numbers without a packaged module are left out, so the list ascends but may have gaps.
    for (int id = firstThemeId; id < firstThemeId + Settings().TotalThemeNum; ++id) {
        if (packaged.has(fmt::format("theme{}.SlotMachineLayer", id))) themes.push_back(id);
    }
    return themes;
}

void goToLobby(Driver& driver) {
    driver.until("the lobby or a theme", [] { return inLobby() || playScene(); });
    // The wait above ends in either place; from a theme the way leads through its lobby button.
    if (playScene()) {
        settle(driver);
        driver.tap("btn_lobby");
        driver.until("the lobby", inLobby);
    }
    driver.wait(0.6s);  // its pop-ups come half a second after it
    settle(driver);
}

void enter(Driver& driver, int themeId) {
    goToLobby(driver);
    const ThemeSlot& slot = turnTo(driver, themeId);
    if (slot.locked()) throw std::runtime_error(fmt::format("theme {} is locked", themeId));
    driver.tap(slot.screenBox().center());

    if (find("JackpotReadyLayer")) {
        driver.wait(1s);
        // With no button to choose, it goes straight on to wait for the theme.
        if (const Button* bet = firstChoice()) driver.tap(bet->screenBox().center());
    }
    driver.until("the theme", inTheme);
}

}  // namespace glim::drive
