// The crusher game. Twenty sand castles stand on the beach; whichever is crushed k-th shows the server's k-th
// find, and each find marks its row of the prize table. When the server's list of finds is used up, the win
// counts up once, the castles left crumble in grey on what they hid, and the game ends.
#pragma once

#include <array>

#include "app/layer/common/CountUp.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/TokenBoard.h"
#include "platform/core/Json.h"

namespace glim::theme1015 {

constexpr int totalRounds = 20;  // the castles

// The server's kinds, from the richest.
enum RewardType { WIN_COIN = 1, WIN_BOTTLE, WIN_EGG, WIN_CRAB, WIN_CONCH };

struct CrusherOutcome {
    std::vector<int> openPicsType;  // the player's finds, in pick order
    std::vector<int> leftPicsType;  // what the castles left show, in turn
    Coins winBet = 0;               // before the bet multiplier
    Coins winTotalBet = 0;

    // Throws JsonError.
    static CrusherOutcome parse(const Json& result);
    // The picks that the player makes: the list's length, and no more than there are castles.
    int picks() const;
};

// A revealed castle's picture; the face-down one for anything unknown.
std::string getImgName(int kind);

class CrusherGame : public FeatureScreen {
public:
    explicit CrusherGame(CrusherOutcome outcome);

    // Ends 2 s after the win has counted up.
    Task play();

private:
    Task readCurReward(int tile, int entry);
    Task crumble(int tile, std::optional<int> entry);
    Vec2 coinMark(int n) const;
    Vec2 tick(int kind, int n) const;

    const CrusherOutcome outcome_;
    Sprite& bgimg_;
    TokenBoard* board_ = nullptr;
    Label& winlabel_;
    CountUp count_;
    std::array<int, 5> awardMarks_{};
};

}  // namespace glim::theme1015
