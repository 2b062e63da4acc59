#include "app/machine/ServerLink.h"

#include <algorithm>

#include "app/publicdata/NetManager.h"
#include "app/publicdata/SocketTcp_class.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace glim {

void ServerLink::hear(const char* msgid) {
    // A reply to an earlier try, come late while the link pauses, is as good as one to the last.
    netManager().registerMsg(msgid, *this, [this](const Json& reply) {
        if (!waiting() || !awaits(reply)) return;
        read_(reply);
        deadline_.cancel();
        retry_.cancel();
        unstall();
        answered_.raise();
    });
    netManager().registerMsg(GameConst::refusalOf(msgid), *this, [this](const Json& refusal) {
        if (!deadline_.active() || !awaits(refusal)) return;
        if (refusal["statusCode"].integer() == static_cast<int>(StatusCodeDef::SERVER_ERROR)) return failed();
        denied_ = true;
    });
}

// A server that does not name the request that it answers is taken at its word, as its replies come in order.
bool ServerLink::awaits(const Json& message) const {
    const Json named = message["param"].isObject() ? message["param"]["askNum"] : message["askNum"];
    if (!askNum_ || named.isNull() || named.integer() == *askNum_) return true;
    log::info("dropped a late answer to request {} of the round, awaiting {}", named.integer(), *askNum_);
    return false;
}

Task ServerLink::ask(int askNum, std::function<void()> send, std::function<void(const Json&)> read) {
    return begin(askNum, std::move(send), std::move(read), false);
}

Task ServerLink::ask(std::function<void()> send, std::function<void(const Json&)> read) {
    return begin(std::nullopt, std::move(send), std::move(read), false);
}

Task ServerLink::insist(int askNum, std::function<void()> send, std::function<void(const Json&)> read) {
    return begin(askNum, std::move(send), std::move(read), true);
}

Task ServerLink::begin(std::optional<int> askNum, std::function<void()> send,
                       std::function<void(const Json&)> read, bool insists) {
    askNum_ = askNum;
    send_ = std::move(send);
    read_ = std::move(read);
    insists_ = insists;
    denied_ = false;
    firstSent_ = scheduler().now();
    pause_ = firstPause;
    transmit();
    co_await answered_.next();
}

void ServerLink::resend() {
    if (waiting()) transmit();
}

void ServerLink::cancel() {
    stopAll();
    unstall();
}

void ServerLink::transmit() {
    retry_.cancel();
    deadline_.cancel();
    const Seconds left = persistence - (scheduler().now() - firstSent_);
    deadline_ = after(insists_ ? std::clamp(left, Seconds{}, patience) : patience, [this] { failed(); });
    send_();
}

void ServerLink::failed() {
    deadline_.cancel();
    if (!insists_ || denied_) {
        unstall();
        return timedOut.raise();
    }
    // Unless the next try could still be answered within the persistence.
    if (scheduler().now() + pause_ - firstSent_ >= persistence) {
        unstall();
        return gaveUp.raise();
    }
    if (!std::exchange(stalled_, true)) stalled.raise(true);
    retry_ = after(pause_, [this] { transmit(); });
    pause_ = std::min(pause_ * 2, longestPause);
}

void ServerLink::unstall() {
    if (std::exchange(stalled_, false)) stalled.raise(false);
}

}  // namespace glim
