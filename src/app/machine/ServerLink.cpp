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
}

Task ServerLink::ask(std::function<void()> send, std::function<void(const Json&)> read) {
    read_ = std::move(read);
    deadline_ = after(patience, [this] { timedOut.raise(); });
    send();
    co_await answered_.next();
}

}  // namespace glim
