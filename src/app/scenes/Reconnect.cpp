#include "app/scenes/Reconnect.h"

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
    : scene_(scene), onReLogin_(scene, std::move(onReLogin)), login_(scene) {
    netManager().registerMsg(GameConst::MSGID_TCP_CLOSED, scene, [this] { onTcpClosed(); });
    login_.hear(GameConst::MSGID_LOGIN);
    login_.timedOut.listen(scene, [this] { giveUp(); });
}

// A running poll just waits again: the login that it may have sent went with the connection, and goes again,
// with its patience anew, once the connection is back.
void Reconnect::onTcpClosed() {
    isTcpOn_ = false;
    login_.stopAll();
    if (!progresslayer_) offerRefresh();
}

void Reconnect::offerRefresh() {
    if (!dialog_) dialog_ = scene_.addChild<Network_Offline>(depth, [this] { refresNetwrok(); });
}

void Reconnect::refresNetwrok() {
    ticks_ = 0;
    isTcpOn_ = false;
    progresslayer_ = scene_.addChild<Cover_LoadingLayer>(depth);
    // What it covers cannot be seen, and a spin started beneath it would be asked for without a player key.
    progresslayer_->setTouchMode(TouchMode::swallow);
    progresslayer_->every(0.1s, [this] { tcpUpdate(); });
}

void Reconnect::tcpUpdate() {
    if (isTcpOn_) return;
    if (scnet().socket.isConnected()) {
        isTcpOn_ = true;
        progresslayer_->setLoadingPercent(connectedPercent);
        asked_.cancel();
        asked_ = login_.ask([] { netManager().requestLogin(); }, [this](const Json&) { onLogin(); });
    } else if (++ticks_ <= lastWaitingPercent) {
        progresslayer_->setLoadingPercent(ticks_);
    } else if (ticks_ == lastWaitingPercent + 1) {
        log::info("please check your network");
    }
}

void Reconnect::onLogin() {
    progresslayer_->removeFromParent();
    onReLogin_();
}

void Reconnect::giveUp() {
    log::info("the login of the reconnect was not answered");
    progresslayer_->removeFromParent();
    offerRefresh();
}

}  // namespace glim
