// The one connection to the game server: frames, the heartbeat, status codes and the rate-the-app hook.
#pragma once

#include "app/publicdata/FrameReader.h"
#include "platform/core/Current.h"
#include "platform/core/Json.h"
#include "platform/net/TcpSocket.h"

namespace glim {

enum class StatusCodeDef {
    RIGHT = 0,
    NO_USER = 1,
    NO_DEVICEID = 2,
    PARAM_ERROR = 3,
    COIN_LIMIT = 4,
    Aready_Binded = -4,
    // The server could not keep what the request would have changed, and changed nothing: whoever awaits the
    // reply hears at once that none will come.
    SERVER_ERROR = 500,
};

class SocketTcp_class : public Owner, public Current<SocketTcp_class> {
public:
    SocketTcp_class();

    void connect(const std::string& host, int port, bool retryConnectWhenFailure);
    // Sends a JSON text as one frame.
    void onSendMsg(std::string_view data);

    TcpSocket socket;
    // Every accepted reply and push, and the socket's changes of state, by message id.
    Event<const std::string&, const Json&> onMessage;
    // The reward for rating the app is ready: the running scene should open RateMeLayer(true) at depth 999.
    Event<> onRateReward;

private:
    void announce(Event<>& change, const char* msgid, const char* logLine);
    void handleFrame(const std::string& frame);
    void handleReply(const Json& reply);
    void noteRating(const Json& reply);

    FrameReader frames_;
};

inline SocketTcp_class& scnet() {
    return SocketTcp_class::current();
}

}  // namespace glim
