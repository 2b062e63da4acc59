/*
 * Holds a cover over the scene from show(true) to show(false) and decides every 0.1 s whether it
 * may stand. When the cover steps aside and returns, its progress is kept, because that is counted
 * from `since_` and not from the cover's own life.
 */
#include "app/scenes/ServerBusy.h"

#include <algorithm>

#include "app/machine/ServerLink.h"
#include "app/publicdata/SocketTcp_class.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr int depth = 999;
constexpr double fullestPercent = 99;

}  // namespace

ServerBusy::ServerBusy(Node& scene, std::function<bool()> reconnecting)
    : Component(scene), scene_(scene), reconnecting_(std::move(reconnecting)) {}

void ServerBusy::show(bool busy) {
    // A repeated show(true) also passes here, so it restarts the clock and the bar.
    poll_.cancel();
    if (cover_) cover_->removeFromParent();
    if (!busy) return;
    since_ = scheduler().now();
    update();
    poll_ = every(0.1s, [this] { update(); });
}

void ServerBusy::update() {
    const bool asideOfReconnect = !scnet().socket.isConnected() || reconnecting_();
    if (asideOfReconnect) {
        if (cover_) cover_->removeFromParent();
        return;
    }
    if (!cover_) {
        cover_ = scene_.addChild<Cover_LoadingLayer>(depth);
        // A press beneath would start nothing that can go on until the reply comes.
        cover_->setTouchMode(TouchMode::swallow);
    }
    // A quarter of the persistence gone gives 25; past the full time the bar rests at 99.
    const double share = (scheduler().now() - since_) / ServerLink::persistence;
    cover_->setLoadingPercent(std::min(fullestPercent, 100 * share));
}

}  // namespace glim
