// The apple game: ten covered apples on the orchard's grass. Whichever apple is picked k-th uncovers the k-th
// card that the server dealt and adds its number to the multiplier; the end card loops three times, and then
// the apples left uncover what they held, in grey.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/TokenBoard.h"
#include "platform/ui/Layout.h"

namespace glim::theme1026 {

struct AppleCard {
    int cardType = 1;  // 1 a multiplier, 2 the end
    int num = 1;

    bool ends() const { return cardType == 2; }
};

struct AppleCards {
    std::vector<AppleCard> winCards;
    std::vector<AppleCard> leftCards;

    // Throws JsonError.
    static AppleCards parse(const Json& result);
};

// A card's picture, and the movement that an end card plays.
std::string cardPicture(AppleCard card);
std::string endMovement(AppleCard card);

class AppleGame : public FeatureScreen {
public:
    AppleGame();

    // Ends 3 s after the last apples have opened. A list without an end card ends after its last card.
    Task play(AppleCards cards);
    int multiplier() const { return curnum_; }

private:
    Task reveal(int apple, AppleCard card);
    void showOther(int apple, AppleCard card);

    Layout& layout_;
    Node& appleLayer_;
    Label& winlabel_;
    TokenBoard* board_ = nullptr;
    int curnum_ = 0;
};

}  // namespace glim::theme1026
