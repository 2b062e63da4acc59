/*
 * Builds the VIP window once from a level, greying the jewels not yet reached.
 */
#include "app/layer/shop/VipLayer.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {

VipLayer::VipLayer(int viplevel) : Window("vip2") {
    for (const char* control : {"close_btn", "return_btn"}) {
        layout().onTap(control, [this] {
            musicPlay().playBtnEft();
            removeFromParent();
        });
    }

    constexpr double columnWidth = 112;
    // Levels out of range are clamped. Level 3 greys jewel5 onward, since jewel numbers run one
    // ahead, and moves the frame 336 points; level 0 hides it.
    const int reached = std::clamp(viplevel, 0, topVipLevel);
    for (int level = reached + 1; level <= topVipLevel; ++level)
        layout().node(fmt::format("jewel{}", level + 1)).setTint({80, 80, 80});
    layout().node("level_mask").setVisible(reached > 0).moveBy({reached * columnWidth, 0});
}

}  // namespace glim
