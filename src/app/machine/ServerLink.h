// Asks the server for one thing at a time. A request that may be refused gives up on an answer that does not
// come; one for what the server has already granted is asked again until it is answered, so that a feature
// that the player has won is not dropped by one lost or refused reply.
#pragma once

#include <functional>
#include <optional>

#include "app/publicdata/NetManager.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Task.h"

namespace glim {

class ServerLink : public Component {
public:
    static constexpr Seconds patience = 15s;
    // How long what the server has granted is asked for again before the player is let go. It is still owed
    // then, and the server pays it later.
    static constexpr Seconds persistence = 60s;
    // The pause before a request is sent again doubles from the first to the longest.
    static constexpr Seconds firstPause = 0.5s;
    static constexpr Seconds longestPause = 4s;

    explicit ServerLink(const Owner& machine) : Component(machine) {}

    // A reply that comes while none is awaited is dropped, and so is one that names another request than the
    // one awaited: a late answer to a request that was asked again and answered, or to an earlier round's.
    // The news that the server could not keep what the request changed ends that try at once, as the time
    // running out does. Any other refusal is the server's answer that what was asked for is not to be had:
    // the wait runs its course, and nothing is asked again.
    void hear(const char* msgid);

    // Ends when `read` has taken a reply to that request of the round (or one that names no request). One
    // that it throws JsonError at is dropped, and the wait goes on. A refusal, or no reply within the
    // patience, ends the wait with `timedOut`.
    Task ask(RoundRequest which, std::function<void()> send, std::function<void(const Json&)> read);
    // The same for a request outside a round, which takes any reply.
    Task ask(std::function<void()> send, std::function<void(const Json&)> read);
    // The same for a request that the server owes an answer to: a refused or unanswered one is sent again
    // after a pause, with `stalled` raised, and `gaveUp` ends the wait only once the persistence has run out.
    Task insist(RoundRequest which, std::function<void()> send, std::function<void(const Json&)> read);
    // For a request that a lost connection may have swallowed. The patience begins anew.
    void resend();
    // Stops waiting, without a word.
    void cancel();

    bool waiting() const { return deadline_.active() || retry_.active(); }
    bool insisting() const { return insists_ && waiting(); }

    Event<> timedOut;
    // What the server owes is still owed: it pays it later, into another reply.
    Event<> gaveUp;
    // True as an insisted request is first to be asked again, false once it is answered or given up.
    Event<bool> stalled;

private:
    Task begin(std::optional<RoundRequest> which, std::function<void()> send,
               std::function<void(const Json&)> read, bool insists);
    bool awaits(const Json& message) const;
    void transmit();
    void failed();
    void unstall();

    std::function<void()> send_;
    std::function<void(const Json&)> read_;
    Event<> answered_;
    Job deadline_;
    Job retry_;
    std::optional<RoundRequest> awaited_;
    bool insists_ = false;
    bool denied_ = false;
    bool stalled_ = false;
    Seconds firstSent_{};
    Seconds pause_{};
};

}  // namespace glim
