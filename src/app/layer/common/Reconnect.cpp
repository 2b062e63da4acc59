/*
 * Brings a scene back after its connection drops. The closed message opens a dialog, the dialog's
 * callback puts up a cover that polls every 0.1 s, and the poll sends a login once the socket is
 * up. The login's answer takes the cover away and runs the caller's callback. `isTcpOn_` stops the
 * poll from sending a second login on the same connection.
 */
#include "app/layer/common/Reconnect.h"

#include "app/layer/common/Network_Offline.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/SocketTcp_class.h"
#include "platform/core/Log.h"

namespace glim {
namespace {

constexpr int depth = 999;
constexpr int lastWaitingPercent = 59;
constexpr int connectedPercent = 65;

}  // namespace

Reconnect::Reconnect(Node& scene, std::function<void()> onReLogin)
    : scene_(scene), onReLogin_(scene, std::move(onReLogin)) {
    netManager().registerMsg(GameConst::MSGID_TCP_CLOSED, scene, [this] { onTcpClosed(); });
    netManager().registerMsg(GameConst::MSGID_LOGIN, scene, [this] { onLogin(); });
}

// A running poll just waits again: the login that it may have sent went with the connection.
void Reconnect::onTcpClosed() {
    isTcpOn_ = false;
    if (!dialog_ && !progresslayer_)
        dialog_ = scene_.addChild<Network_Offline>(depth, [this] { refresNetwrok(); });
}

void Reconnect::refresNetwrok() {
    ticks_ = 0;
    progresslayer_ = scene_.addChild<Cover_LoadingLayer>(depth);
    progresslayer_->every(0.1s, [this] { tcpUpdate(); });
}

void Reconnect::tcpUpdate() {
    if (isTcpOn_) return;
    if (scnet().socket.isConnected()) {
        isTcpOn_ = true;
        netManager().requestLogin();
        progresslayer_->setLoadingPercent(connectedPercent);
    } else if (++ticks_ <= lastWaitingPercent) {
        progresslayer_->setLoadingPercent(ticks_);
    } else if (ticks_ == lastWaitingPercent + 1) {
        // Tick 60 alone gets here, 6 s in, so this is logged once while the poll goes on.
        log::info("please check your network");
    }
}

void Reconnect::onLogin() {
    // A login answered with no cover up belongs to no reconnect, so the callback must not run.
    if (!progresslayer_) return;
    progresslayer_->removeFromParent();
    onReLogin_();
}

}  // namespace glim
