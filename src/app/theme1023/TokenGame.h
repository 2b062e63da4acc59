// The bonus's board of sixteen tokens. Whichever token is picked, the k-th pick shows the k-th entry that the
// server dealt: a score in bet multiples, or a red or a blue mark for the meter. Three marks of one colour
// end the game, and the tokens left open grey on what they would have held. Red wins free spins, blue the
// pick of a multiplier.
#pragma once

#include "app/layer/common/CountUp.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/TokenBoard.h"
#include "platform/ui/Layout.h"

namespace glim::theme1023 {

struct Token {
    enum class Type { score = 1, red, blue };

    Type type = Type::score;
    Coins betNum = 0;
};

// What the bonus's reply deals.
struct TokenBonus {
    std::vector<Token> picks;
    std::vector<Token> others;  // the tokens left, in their order
    int freeSpins = 0;
    int multiplier = 1;
    std::vector<int> otherMultipliers;

    // Throws JsonError.
    static TokenBonus parse(const Json& result);
};

class TokenGame : public FeatureScreen {
public:
    TokenGame(TokenBonus bonus, Coins bet);

    // Ends when the next screen may open: at once after the reveal for the multiplier, or once the result
    // panel has shown for free spins.
    Task play();
    // In bet multiples.
    Coins score() const { return targetnum_; }

private:
    Task reveal(int token, const Token& entry);
    Task burstOn(Vec2 place);
    Node& addValue(int token, Coins betNum);
    Task showOther(int token, std::optional<int> entry);

    const TokenBonus bonus_;
    const Coins bet_;
    Layout& layout_;
    Label& winlabel_;
    TokenBoard* board_ = nullptr;
    CountUp count_;
    Coins targetnum_ = 0;
    int red_ = 0;
    int blue_ = 0;
    Task lastBurst_;
};

// A token's picture by what it holds; another type shows as a score.
std::string tokenFace(Token::Type type);

}  // namespace glim::theme1023
