/*
 * Reads the news of another player's jackpot and builds a notice that fills itself in as it is
 * made and later removes itself.
 */
#include "app/layer/jackpot/JackpotAffiche.h"

#include "app/layer/common/Avatar.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

JackpotWinner JackpotWinner::parse(const Json& param) {
    // The win has no fallback; a missing name or picture becomes empty text, and a missing level
    // becomes 0.
    return {param["winJackPot"].int64(), param["name"].text(""), param["vipLevel"].integer(0),
            param["picture"].text("")};
}

JackpotAffiche::JackpotAffiche(const JackpotWinner& winner) : Layout("JackPot_affiche") {
    setPosition({screenSize().width - 150, screenSize().height - 140});
    label("coin_label").setText(NumFormatTool::getResultNum(winner.winJackPot));
    Label& name = label("username_label").setText(winner.name);
    if (winner.vipLevel > 0) {
        sprite("vip_icon").setImage(vipIcon(winner.vipLevel)).setVisible(true);
    } else {
        // With no VIP icon to stand beside, the name moves 15 to the left.
        name.moveBy({-15, 0});
    }
    showAvatar(node("head_icon"), winner.picture);
    after(5s, [this] { removeFromParent(); });
}

}  // namespace glim
