// The bonus game: chamber after chamber of the pyramid, with one pick in each.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/theme1003/PyramidRound.h"

namespace glim::theme1003 {

class PyramidGame : public FeatureScreen {
public:
    PyramidGame();

    // Ends when the rounds or the chambers have run out, or an exit has been picked.
    Task play(std::vector<PyramidRound> rounds);
    Coins score() const { return targetnum_; }

private:
    void addLegend(std::string_view image, std::string text, double x);
    std::vector<Rect> layOutItems(int chamber);
    Task playRound(int chamber, PyramidRound round, bool last);
    Task readCurReward(Node& item, PyramidRound round);
    Task showOtherBottle(Node& item, std::optional<Coins> value, bool won, bool stays);
    Node& addAmount(Coins amount, Vec2 place);
    Node& addSign(Coins code, Vec2 place);
    void rollNumber();
    void showScore(Coins score);

    Armature& scene_;
    Node& table_;  // all that belongs to one round
    Label& title_;
    Label& coins_;
    std::vector<Sprite*> bottleArray_;
    Handle<Node> prize_;
    Coins curnum_ = 0;
    Coins targetnum_ = 0;
    Job roll_;
};

}  // namespace glim::theme1003
