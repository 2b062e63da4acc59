// The one reply that a scene cannot go on without: the login, the hall, a theme's entry. When none that will
// do comes within a spin's patience (a refusal is never answered), the player is told to check the network,
// and either button of that alert asks again. While the scene's reconnect shows its dialog or its cover, the
// alert waits, so that the player meets one prompt at a time; the login that ends the reconnect asks anew.
#pragma once

#include "app/layer/common/Common_Tip.h"
#include "app/machine/ServerLink.h"

namespace glim {

class AwaitedReply : public Component {
public:
    // `read` takes the reply, and throws JsonError at one that will not do: the wait then goes on.
    AwaitedReply(Node& scene, const char* msgid, std::function<void()> send,
                 std::function<void(const Json&)> read, std::function<bool()> reconnecting = {});

    // Sends the request again and waits anew. A reply to an earlier one still counts.
    void ask();

private:
    void alert();
    void showAlert();

    Node& scene_;
    ServerLink link_{*this};
    std::function<void()> send_;
    std::function<void(const Json&)> read_;
    std::function<bool()> reconnecting_;
    Task asked_;
    Job alertDue_;
    Handle<Common_Tip> alert_;
};

}  // namespace glim
