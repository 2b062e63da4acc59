#include "app/machine/ServerLink.h"

#include "app/publicdata/NetManager.h"

namespace glim {

void ServerLink::hear(const char* msgid) {
    netManager().registerMsg(msgid, *this, [this](const Json& reply) {
        if (!waiting()) return;
        read_(reply);
        deadline_.cancel();
        answered_.raise();
    });
    netManager().registerMsg(GameConst::refusalOf(msgid), *this, [this] {
        if (!waiting()) return;
        deadline_.cancel();
        timedOut.raise();
    });
}

Task ServerLink::ask(std::function<void()> send, std::function<void(const Json&)> read) {
    send_ = std::move(send);
    read_ = std::move(read);
    transmit();
    co_await answered_.next();
}

void ServerLink::resend() {
    if (waiting()) transmit();
}

void ServerLink::transmit() {
    deadline_.cancel();
    deadline_ = after(patience, [this] { timedOut.raise(); });
    send_();
}

}  // namespace glim
