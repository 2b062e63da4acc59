// A scene's way back from a lost connection: the dialog, then the cover while it waits, then a new login.
#pragma once

#include "app/layer/common/Cover_LoadingLayer.h"

namespace glim {

// Hears "tcpClosed" and "login" for the scene that holds it. There is one dialog and one poll at a time.
class Reconnect {
public:
    // `onReLogin` runs once the login of a reconnect has been answered and the cover is gone.
    explicit Reconnect(Node& scene, std::function<void()> onReLogin = {});
    Reconnect(const Reconnect&) = delete;

private:
    void onTcpClosed();
    void refresNetwrok();
    void tcpUpdate();
    void onLogin();

    Node& scene_;
    Callback<> onReLogin_;
    Handle<Node> dialog_;
    Handle<Cover_LoadingLayer> progresslayer_;  // owns the poll
    int ticks_ = 0;
    bool isTcpOn_ = false;
};

}  // namespace glim
