// The two notices at the end of a King of Gamblers game. Each goes at a press, and its opener leads on.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/gambler/Replies.h"

namespace glim {

// The score: before the double-up with the stake's extra, and after it without.
class GamblerEndLayer : public Window {
public:
    GamblerEndLayer(const GamblerResult& result, bool isBackToLobby);
};

class GamblerWrongFlip : public Window {
public:
    GamblerWrongFlip();
};

}  // namespace glim
