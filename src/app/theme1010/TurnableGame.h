// The prize wheel, played in the reel window: a start screen, the wheel of ten sectors, an end screen.
#pragma once

#include "app/machine/FeatureScreen.h"

namespace glim::theme1010 {

struct WheelResult {
    static constexpr int sectors = 10;

    Coins winnum = 0;  // the sector's prize, before the bet multiplier
    Coins totalwin = 0;
    int resultIndex = 0;  // the first sector with that prize, or 0

    // Throws JsonError.
    static WheelResult parse(const Json& result);
};

class TurnbaleGame : public FeatureScreen {
public:
    explicit TurnbaleGame(Rect reelWindow);

    // The start screen and the standing wheel, which need no reply. Ends at the press of the start button.
    Task waitForStart();
    // Ends when the prize has been on show for a while.
    Task turnTo(WheelResult result);
    // The end screen, from which the game removes itself.
    void onEndGame(const WheelResult& result, int betNum, bool closesItself);

private:
    Button& addButton(const std::string& name, Vec2 offset);
    Task waitForPress(Button& button);
    Label& addNumber(std::string name, Coins value, Vec2 offset);

    Armature& scenenode_;
    Handle<Sprite> disk_;
};

}  // namespace glim::theme1010
