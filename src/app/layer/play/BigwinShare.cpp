/*
 * Fills the window with the win and the theme's cover, and gives a SharePanel the countdown and a
 * post composed from the win and the bet. The close button and the countdown leave through
 * onClose, which adds the button sound, while a share's result closes directly.
 */
#include "app/layer/play/BigwinShare.h"

#include <fmt/format.h>

#include "app/layer/common/PopupCountdown.h"
#include "app/layer/common/ThemeTitles.h"
#include "app/layer/play/SharePanel.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

using NumFormatTool::getResultNum;

BigwinShare::BigwinShare(Coins win, Coins betnum) : RewardWindow("window_bigwin", 1.66s, 1.7s) {
    layout().label("bgw_label").setText(getResultNum(win));
    layout().sprite("theme_img").setImage(themeCover(SharePanel::themeId()));

    const std::string post = fmt::format(
        "Won ${} Coins from a ${} Coin bet as a Sapphire VIP Tier! He said he'd be back,and he's bringing "
        "big wins along for the ride! Play now to Glimmerhall!",
        getResultNum(win), getResultNum(betnum));
    auto& panel = addChild<SharePanel>(0, layout(),
                                       addCountdown(
                                           *this, [this] { onClose(); }, 100, 300),
                                       "Click here and post a custom message about this win!", post);

    layout().onTap("close_btn", [this] { onClose(); });
    layout().onTap("share_btn", [this, &panel] {
        musicPlay().playBtnEft();
        // The tap has already played the button sound, so the share's result skips onClose, which
        // would play it again. endcall is read only then, so it may be set after construction.
        panel.share("The" + SharePanel::themeName() + "Big Win", [this] { close(endcall); });
    });
}

void BigwinShare::onClose() {
    musicPlay().playBtnEft();
    close(endcall);
}

}  // namespace glim
