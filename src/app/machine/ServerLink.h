// Asks the server for one thing at a time, and gives up on an answer that does not come.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Task.h"

namespace glim {

class ServerLink : public Component {
public:
    static constexpr Seconds patience = 15s;

    explicit ServerLink(const Owner& machine) : Component(machine) {}

    // A reply that comes while none is awaited is dropped. The news that the server could not keep what the
    // request changed ends the wait at once, as the time running out does.
    void hear(const char* msgid);

    // Ends when `read` has taken a reply. One that it throws JsonError at is dropped, and the wait goes on.
    Task ask(std::function<void()> send, std::function<void(const Json&)> read);
    // For a request that a lost connection may have swallowed. The patience begins anew.
    void resend();
    bool waiting() const { return deadline_.active(); }

    Event<> timedOut;

private:
    void transmit();

    std::function<void()> send_;
    std::function<void(const Json&)> read_;
    Event<> answered_;
    Job deadline_;
};

}  // namespace glim
