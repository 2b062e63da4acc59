/*
 * Puts a player's picture into a frame, and names the badge image for a VIP level.
 */
#include "app/layer/common/Avatar.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/publicdata/NetSprite.h"

namespace glim {

void showAvatar(Node& frame, const std::string& url) {
    if (!url.empty()) frame.addChild<NetSprite>(1, url, frame.size()).setPosition(frame.size().center());
}

std::string vipIcon(int level) {
    // Level 9 gives icon_v6.png, and -1 gives icon_v0.png.
    return fmt::format("icon_v{}.png", std::clamp(level, 0, topVipLevel));
}

}  // namespace glim
