// The lobby's button that collects the day's free ticket, and then goes.
#pragma once

#include "app/layer/tournament/Lists.h"

namespace glim {

class ButtonReadTicket : public Layout {
public:
    ButtonReadTicket();

private:
    void onCollect();

    Query ticket_;
};

}  // namespace glim
