/*
 * Brings the game to rest by tapping, every half second, one button in an open window. Each turn
 * looks at the scene afresh, since the last tap may have changed it.
 */
#include "tools/drive/Player.h"

namespace glim::drive {
namespace {

constexpr Seconds reactionTime = 0.5s;

bool inWindow(const Node& node) {
    return dynamic_cast<const BaseLayer*>(&node) || (node.parent() && inWindow(*node.parent()));
}

// Lower is better. A pick comes first; after that, closing a window before following it somewhere else.
int reluctance(const Button& button) {
    // The place in this list is the rank: "pick" gives 0, "back" 6, and a name with none of the
    // words 7, so it is tapped last.
    constexpr std::string_view words[] = {"pick", "close", "collect", "start", "play", "refresh", "back"};
    const auto named = [&](std::string_view word) {
        return button.controlName().find(word) != std::string::npos;
    };
    return static_cast<int>(std::ranges::find_if(words, named) - std::begin(words));
}

Button* buttonToTap() {
    Button* best = nullptr;
    for (Node* node : shownNodes()) {
        auto* button = dynamic_cast<Button*>(node);
        if (!button || !inWindow(*button) || !reachable(*button)) continue;
        // On a tie the button found first in drawing order stays.
        if (!best || reluctance(*button) < reluctance(*best)) best = button;
    }
    return best;
}

}  // namespace

PlayScene* playScene() {
    return dynamic_cast<PlayScene*>(&stage().scene());
}

bool atRest() {
    PlayScene* const scene = playScene();
    return (!scene || (scene->idle() && scene->counters().atRest())) && !find<BaseLayer>();
}

void tapWhatIsAsked(Driver& driver) {
    if (const Button* button = buttonToTap()) driver.tap(button->screenBox().center());
}

void settle(Driver& driver, Seconds patience) {
    for (Seconds waited{}; !atRest(); waited += reactionTime) {
        // Checked before each turn: a patience of 1s allows turns at 0, 0.5 and 1, and throws at
        // 1.5.
        if (waited > patience) throw std::runtime_error("the game does not come to rest");
        driver.wait(reactionTime);
        tapWhatIsAsked(driver);
    }
}

}  // namespace glim::drive
