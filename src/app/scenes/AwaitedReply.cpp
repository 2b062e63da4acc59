/*
 * Sends one request over a ServerLink, passes the reply to `read`, and turns a timeout into an
 * alert whose buttons send again. From the timeout until the next ask, a check every 0.1 s lets
 * the alert give way to a reconnect and return after it.
 */
#include "app/scenes/AwaitedReply.h"

namespace glim {
namespace {

constexpr int alertDepth = 1000;  // over every loading screen

}  // namespace

AwaitedReply::AwaitedReply(Node& scene, const char* msgid, std::function<void()> send,
                           std::function<void(const Json&)> read, std::function<bool()> reconnecting)
    : Component(scene),
      scene_(scene),
      send_(std::move(send)),
      read_(std::move(read)),
      reconnecting_(std::move(reconnecting)) {
    link_.hear(msgid);
    link_.timedOut.listen(*this, [this] { alert(); });
}

void AwaitedReply::ask() {
    asked_.cancel();
    // Otherwise the check left by the last timeout would raise the alert while the new request
    // still waits.
    alertDue_.cancel();
    asked_ = link_.ask(send_, [this](const Json& reply) {
        // Goes first: if it throws, the alert stays up.
        read_(reply);
        if (alert_) alert_->removeFromParent();
    });
}

void AwaitedReply::alert() {
    showAlert();
    alertDue_ = every(0.1s, [this] { showAlert(); });
}

void AwaitedReply::showAlert() {
    if (reconnecting_ && reconnecting_()) {
        if (alert_) alert_->removeFromParent();
        return;
    }
    if (alert_) return;
    alert_ = scene_.addChild<Common_Tip>(alertDepth, "ALERT!", "Please check you network!");
    alert_->setConfirmCallBack([this] { ask(); });
    alert_->setCancleCallBack([this] { ask(); });
}

}  // namespace glim
