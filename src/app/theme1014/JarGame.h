// The jar game. Fourteen jars stand in the pool behind the falls; whichever jar is opened k-th holds the
// server's k-th award, shown first at its starting value and a second later at its final one while the win
// counts up. The jar with the exit ends the game, and the jars left turn over in grey on what they held.
#pragma once

#include "app/layer/common/CountUp.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/TokenBoard.h"
#include "platform/core/Json.h"

namespace glim::theme1014 {

constexpr int totalRounds = 14;  // the jars

// The server's codes.
enum RewardType { WIN_BET = 1, WIN_EXIT };

struct JarAward {
    int type = WIN_BET;
    Coins betNum = 0;     // shown first
    Coins winBetNum = 0;  // what the pick wins

    // Throws JsonError.
    static JarAward parse(const Json& json);
};

struct JarOutcome {
    std::vector<JarAward> winAwards;  // the player's picks, up to the exit
    std::vector<Coins> awards;        // what the jars left show, in turn
    Coins winTotleBet = 0;

    // Throws JsonError.
    static JarOutcome parse(const Json& result);
    // The sum of the picks, the exit's included.
    Coins score() const;
    // The picks that the player makes: up to the exit, and no more than there are jars.
    int picks() const;
};

class TokenGame : public FeatureScreen {
public:
    explicit TokenGame(JarOutcome outcome);

    // Ends 3 s after the jars left have turned.
    Task play();

private:
    Task readCurReward(int jar, int entry);
    Task turnJar(int jar, std::optional<int> entry);
    Label& addValue(int jar, Coins value);

    const JarOutcome outcome_;
    Layout& layout_;
    Node& jars_;  // the layout's bg_img
    TokenBoard* board_ = nullptr;
    Label& nextPickLabel_;
    Label& winlabel_;
    CountUp count_;
};

}  // namespace glim::theme1014
