// Keeps the cover up until the game server has logged the player in, then leads on to the lobby.
// A new player goes straight into a machine instead.
#pragma once

#include <optional>

#include "app/layer/common/Cover_LoadingLayer.h"
#include "app/scenes/AwaitedReply.h"

namespace glim {

class LoginScene : public Scene {
public:
    LoginScene();

private:
    void awaitConnection();
    void pollConnection();
    void goLevelScene(const Json& login);
    void resetUserData(const Json& hall);

    Cover_LoadingLayer& loadlayer_;
    AwaitedReply login_;
    std::optional<AwaitedReply> hall_;  // for a new player
    Job poll_;
    bool alerted_ = false;
};

}  // namespace glim
