// The prizes won in tournaments, to be collected one by one or all at once.
#pragma once

#include <deque>

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/WindowHost.h"
#include "app/layer/tournament/Lists.h"

namespace glim {

class InboxLayer : public Window {
public:
    explicit InboxLayer(WindowHost& lobby);

private:
    struct Claim {
        std::vector<Json> keys;
        std::vector<Handle<Button>> buttons;  // which its reply disables
    };

    void fill(const Json& reply);
    void collect(const Claim& claim);
    void onCollected();

    ScrollList& list_;
    Claim all_;
    std::deque<Claim> pending_;  // a reply names no key, so it answers the oldest
};

}  // namespace glim
