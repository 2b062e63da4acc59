/*
 * Sends one request at a time and turns whatever comes back, or silence, into one outcome. begin()
 * stores the sender and the reader and transmits; the handler that hear() registers passes a
 * matching reply to the reader and raises the event that begin() waits on. Silence or a server
 * error leads to failed(), which raises a closing event or arms the next try. The deadline and
 * retry jobs are themselves the state: the link waits while either is active.
 */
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
        // Read before the jobs are cancelled: if the reader throws, the deadline or the retry is
        // still armed and the wait goes on.
        read_(reply);
        deadline_.cancel();
        retry_.cancel();
        unstall();
        answered_.raise();
    });
    netManager().registerMsg(GameConst::refusalOf(msgid), *this, [this](const Json& refusal) {
        // Between tries no deadline runs, so a late second refusal cannot fail the same try twice
        // and double the pause again.
        if (!deadline_.active() || !awaits(refusal)) return;
        if (refusal["statusCode"].integer() == static_cast<int>(StatusCodeDef::SERVER_ERROR)) return failed();
        denied_ = true;
    });
}

// A server that does not name the request that it answers is taken at its word, as its replies come in order.
bool ServerLink::awaits(const Json& message) const {
    if (!awaited_) return true;
    const Json param = message["param"].isObject() ? message["param"] : message;
    const auto names = [&](std::string_view field, int number) {
        return param[field].isNull() || param[field].integer() == number;
    };
    if (names("reqNum", awaited_->reqNum) && names("askNum", awaited_->askNum)) return true;
    log::info("dropped a late answer to request {} of a round, awaiting {}", param["reqNum"].integer(-1),
              awaited_->reqNum);
    return false;
}

Task ServerLink::ask(RoundRequest which, std::function<void()> send, std::function<void(const Json&)> read) {
    return begin(which, std::move(send), std::move(read), false);
}

Task ServerLink::ask(std::function<void()> send, std::function<void(const Json&)> read) {
    return begin(std::nullopt, std::move(send), std::move(read), false);
}

Task ServerLink::insist(RoundRequest which, std::function<void()> send,
                        std::function<void(const Json&)> read) {
    return begin(which, std::move(send), std::move(read), true);
}

Task ServerLink::begin(std::optional<RoundRequest> which, std::function<void()> send,
                       std::function<void(const Json&)> read, bool insists) {
    awaited_ = which;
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
    // An insisted try gets no more than what is left of the persistence. With no answers at all,
    // tries go out at 0, 15.5, 31.5 and 48.5 seconds; the last is cut to 11.5 seconds and fails at
    // 60, where failed() gives up.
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
