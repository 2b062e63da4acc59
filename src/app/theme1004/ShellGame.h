// The shell game. Fifteen small shells hide pearls; the third pink pearl leads to three big shells, and a
// black one ends the game. Whichever shell is opened k-th shows the server's k-th award, and what the shells
// left closed held is shown in grey at the end of each stage.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/ScriptedPick.h"
#include "platform/core/Json.h"

namespace glim::theme1004 {

// The server's codes.
enum ShellAwardType { WIN_BET_1004 = 1, WIN_BOTTLE_1004, WIN_END_1004, WIN_DOUBLE };

struct ShellAward {
    int type = WIN_BET_1004;
    Coins bet = 0;

    // Throws JsonError.
    static ShellAward parse(const Json& json);
};

struct ShellOutcome {
    std::vector<ShellAward> winStage1s;  // the player's picks, up to the one that ends the stage
    std::vector<ShellAward> saStage1s;   // what the shells left closed show
    std::vector<ShellAward> winStage2s;
    std::vector<ShellAward> saStage2s;
    Coins totalWin = 0;

    // Throws JsonError.
    static ShellOutcome parse(const Json& result);
};

class BonusGameLayer : public FeatureScreen {
public:
    explicit BonusGameLayer(ShellOutcome outcome);

    // Ends 2.5 s after the last reveal, also where the awards run out before an end.
    Task play();
    // The bubbles rise over the screen, and the game hides beneath them.
    Task bubbleAway();

private:
    struct Stage {
        std::vector<Sprite*> arrSp;  // in the order of the areas
        ScriptedPick* pick = nullptr;
        double openingScale = 1;
        Vec2 openingOffset;
        Vec2 awardPlace;
        double awardScale = 1;
    };

    Task bubbles(int depth);
    void initSelf();
    void initStage1();
    void initStage2();
    Task playStage1();
    Task playStage2();
    void onShellTouched(Sprite& shell, ShellAward award);
    void playZhenZhuAni();
    Task openShell(Sprite& shell, ShellAward award, Vec2 offset, bool greyed);
    Task showStageLeft(const std::vector<ShellAward>& left);
    Label& palyBetNum(Sprite& shell, const std::string& text);
    void updateWinBet(Coins amount);

    const ShellOutcome outcome_;
    Node& content_;  // all but the bubbles, which cover it as it goes
    Stage stage_;
    bool inStage2_ = false;
    Coins winNum_ = 0;
    Task lastOpening_;
    Handle<Sprite> title_;
    Handle<Sprite> infoPanel_;
    Handle<Label> stage1WinBetLabel_;
    std::vector<Handle<Sprite>> arrZhenZhu;   // the grey markers, from the left
    std::vector<Handle<Sprite>> arrZhenZhu_;  // the pink ones over them, hidden until lit
    std::vector<Handle<Label>> betNumArray_;
};

}  // namespace glim::theme1004
