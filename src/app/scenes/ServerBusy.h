// The reconnect's cover, over a scene whose machine waits on the server for what a feature has been granted
// and asks for it again meanwhile. Its bar fills as the time for asking runs out. While the connection is
// down, or the scene's reconnect shows, it stands aside for the reconnect's own dialog and cover: one at a
// time.
#pragma once

#include <functional>

#include "app/layer/common/Cover_LoadingLayer.h"

namespace glim {

class ServerBusy : public Component {
public:
    ServerBusy(Node& scene, std::function<bool()> reconnecting);

    void show(bool busy);
    bool shown() const { return static_cast<bool>(cover_); }

private:
    void update();

    Node& scene_;
    std::function<bool()> reconnecting_;
    Seconds since_{};
    Job poll_;
    Handle<Cover_LoadingLayer> cover_;
};

}  // namespace glim
