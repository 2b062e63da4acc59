// Keeps the cover up until the game server has logged the player in, then leads on to the lobby.
// A new player goes straight into a machine instead.
#pragma once

#include "app/layer/common/Cover_LoadingLayer.h"

namespace glim {

class Json;

class LoginScene : public Scene {
public:
    LoginScene();

private:
    void awaitConnection();
    void pollConnection();
    void goLevelScene(const Json& login);
    void resetUserData(const Json& hall);

    Cover_LoadingLayer& loadlayer_;
    Job poll_;
    bool alerted_ = false;
};

}  // namespace glim
