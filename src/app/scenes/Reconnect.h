// A scene's way back from a lost connection: the dialog, then the cover while it waits, then a new login.
#pragma once

#include "app/layer/common/Cover_LoadingLayer.h"
#include "app/machine/ServerLink.h"

namespace glim {

// Hears "tcpClosed" and "login" for the scene that holds it. There is one dialog and one poll at a time, and
// the cover takes every touch while it stands. The login waits as long as a spin does for a usable reply, and
// a refused one is never answered: then the cover goes and the dialog comes back, so that the player may try
// again.
class Reconnect {
public:
    // `onReLogin` runs once the login of a reconnect has been answered and the cover is gone.
    explicit Reconnect(Node& scene, std::function<void()> onReLogin = {});
    Reconnect(const Reconnect&) = delete;

    // Its dialog or its cover is up.
    bool showing() const { return dialog_ || progresslayer_; }
    // The dialog, whose refresh logs in again; also when the connection stands but the server does not
    // answer.
    void offerRefresh();

private:
    void onTcpClosed();
    void refresNetwrok();
    void tcpUpdate();
    void onLogin();
    void giveUp();

    Node& scene_;
    Callback<> onReLogin_;
    ServerLink login_;
    Task asked_;
    Handle<Node> dialog_;
    Handle<Cover_LoadingLayer> progresslayer_;  // owns the poll
    int ticks_ = 0;
    bool isTcpOn_ = false;
};

}  // namespace glim
