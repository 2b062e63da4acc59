// A result on the reels: its lines, the of-a-kind banner, and the cycle that shows each line's symbols.
#pragma once

#include "app/machine/ReelView.h"
#include "app/machine/SpinReply.h"

namespace glim {

class WinLines : public Component {
public:
    WinLines(Node& machine, SlotReelWidget& reels, const WinStyle& style);

    // `quietBanner` when the spin is a big win; `silent` draws the lines without their sound.
    void addWinLines(const Outcome& outcome, bool quietBanner, bool silent = false);
    // Leaves a column's symbols out of the cycle, because a feature covers it.
    void skipColumn(int col) { skipped_.push_back(col); }
    void prepareToShowLines();

    void hideAllLines();
    // Every line at once, at the opacity that it has come to.
    void showAllLines();
    // Every line fading in afresh.
    void fadeInAllLines();
    void removeBanner();
    void removeCurLines();

private:
    void drawLine(const WinLine& line);
    int nextColour();
    void showBanner(bool quiet);
    Task cycle();
    void showElementEffect(Cell cell);
    void clearEffects();

    Node& machine_;
    SlotReelWidget& reels_;
    const WinStyle& style_;
    Outcome outcome_;
    std::vector<Handle<Node>> lineArray_;
    std::vector<int> skipped_;
    NodeGroup effects_;
    std::vector<Handle<Sprite>> hidden_;
    Handle<Node> kindof5layer_;
    int lastColour_ = -1;
};

}  // namespace glim
