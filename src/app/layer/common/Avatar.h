// How a player is pictured in a list or a notice.
#pragma once

#include "platform/scene/Node.h"

namespace glim {

constexpr int topVipLevel = 6;

// Fills the frame with the picture at that address. Until it is there, the frame's own face shows.
void showAvatar(Node& frame, const std::string& url);

// The picture of a VIP level's badge; a level beyond the known ones gets the nearest.
std::string vipIcon(int level);

}  // namespace glim
