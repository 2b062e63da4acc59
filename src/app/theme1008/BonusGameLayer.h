// The bonus game: five slanted rows of five stones, the first at the bottom. The player breaks one stone a
// row, which opens on the award that the server chose for that row, and the rest of the row then opens on the
// others. An end stone stops the game.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/theme1008/StoneRows.h"

namespace glim::theme1008 {

class BonusGameLayer : public FeatureScreen {
public:
    BonusGameLayer();

    // Ends 2 s after the game has closed: at an end stone, a while after its row has opened, and otherwise
    // as the last row's light comes on.
    Task play(StoneRows rows);
    // The base amounts that have been won, as the score panel adds them up.
    Coins score() const { return winTotalBet_; }

private:
    void initBottom();
    Task pickStones();
    Task clickedWinAward(int stage, int col);
    void playBetNumAction(std::string text, Vec2 place);
    void palyLightEffe(int stage);
    void addWinBetNum(Coins amount);
    void showColAll(int stage, int col, bool won);
    Task breakOpen(Vec2 place);
    void dressStone(Sprite& stone, const StoneAward& award, bool won);
    void activateRow(int stage);
    void onClose();

    StoneRows rows_;
    std::array<std::array<Sprite*, stageCount>, stageCount> spriteArr_{};
    std::array<Armature*, stageCount> lightAni_{};
    Label* winTotalBetLable_ = nullptr;
    Coins winTotalBet_ = 0;
    bool closed_ = false;
};

}  // namespace glim::theme1008
