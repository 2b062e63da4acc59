/*
 * Shows the player's own jackpot, which can be closed or else collected and shared. message_
 * starts with a ready-made text, so that sharing needs no typing. Collecting announces itself
 * through the event first, and the window then stays until the share has called back.
 */
#include "app/layer/jackpot/JackpotWinLayer.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/layer/common/ThemeTitles.h"
#include "app/layer/play/SharePanel.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"
#include "app/publicdata/util/UtilTool.h"
#include "platform/ui/TextField.h"

namespace glim {

JackpotWin JackpotWin::parse(const Json& param) {
    return {param["coin"].int64(), param["winJackPot"].int64(), param["picture"].text("")};
}

JackpotWinLayer::JackpotWinLayer(int themeId, const JackpotWin& win)
    : RewardWindow("jackpot_winner", 1.66s, 1.66s) {
    const std::string amount = NumFormatTool::getResultNum(win.winJackPot);
    layout().play("in");
    for (const char* name : {"win_label_tiny", "win_label_big"}) layout().label(name).setText(amount);
    for (const char* name : {"user_head_icon_small", "user_head_icon_big"})
        showAvatar(layout().node(name), win.picture);
    layout().sprite("theme_icon").setImage(themeCover(themeId));

    message_ = fmt::format("I won {}coins from Glimmerhall!Jackpot!", amount);
    TextField& field =
        replaceByField(layout().node("msg_label"), "Click here and post a custom message about this win!");
    field.edited.listen(*this, [this, &field](TextField::Edit edit) {
        // The typed text is taken over only on `returned`; after any other edit message_ stays as
        // it was.
        if (edit == TextField::Edit::returned) message_ = field.text();
    });

    layout().onTap("collect_share", [this, themeId] { collectAndShare(themeId); });
    layout().onTap("close_btn", [this] { removeFromParent(); });
}

void JackpotWinLayer::collectAndShare(int themeId) {
    // Disabled first, so that a second tap during the share can't collect or post again.
    layout().button("collect_share").setEnabled(false);
    // Raised before the share begins, so that showing the coins needn't wait for its outcome.
    collected.raise();
    musicPlay().playBtnEft();
    // The callback ignores its argument, so the window closes on either outcome.
    utilTool().shareMsgToFB("Jackpot Win", message_, themeId, *this, [this](bool) { removeFromParent(); });
}

}  // namespace glim
