// The double-up: a ticket buys a guess at the colour of a card. It goes when the score is taken away.
#pragma once

#include <deque>

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/CountUp.h"
#include "app/layer/common/WindowHost.h"
#include "app/layer/gambler/Replies.h"

namespace glim {

enum class ChooseColor { red = 1, black };

class GamblerGuessGame : public Window {
public:
    // It keeps `result` up to date, which must outlive it.
    GamblerGuessGame(WindowHost& gscene, int curTheme, GamblerResult& result);

private:
    void guess(ChooseColor color);
    void onFlipBack(const GamblerFlipReply& reply);
    Task reveal(bool right);
    Task cardToNext();
    void takeAway();

    WindowHost& gscene_;
    const int curTheme_;
    GamblerResult& result_;
    Sprite& frontCard_;
    Node& backCard_;
    CountUp score_;
    std::deque<Node*> row_;  // the last four cards, oldest first
    ChooseColor curColor_ = ChooseColor::red;
    Handle<Node> spinner_;
    bool cardMoving_ = false;
};

}  // namespace glim
