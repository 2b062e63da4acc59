/*
 * Carries JSON messages over one TCP connection as frames that end in a terminator. Incoming bytes
 * go through frames_ to handleFrame(), which answers heartbeats and parses the rest, and on to
 * handleReply(), which sorts successes from refusals and raises onMessage. Changes of the
 * connection are raised through the same event, so listeners have a single source.
 */
#include "app/publicdata/SocketTcp_class.h"

#include "app/publicdata/Config.h"
#include "app/publicdata/GameConst.h"
#include "app/publicdata/Messages.h"
#include "app/publicdata/ServerSynData.h"
#include "platform/core/Log.h"

namespace glim {
namespace {

constexpr std::string_view heartbeat = "=";
constexpr int recordRateAppAct = 12;

const char* describe(StatusCodeDef status) {
    switch (status) {
        case StatusCodeDef::NO_USER: return "No such user";
        case StatusCodeDef::NO_DEVICEID: return "DeviceId is null";
        case StatusCodeDef::PARAM_ERROR: return "PARAM ERROR";
        case StatusCodeDef::COIN_LIMIT: return "Not enough coins";
        // This covers the codes without a text of their own and numbers that the enum does not
        // know.
        default: return "";
    }
}

}  // namespace

SocketTcp_class::SocketTcp_class()
    : socket({.name = "CasinoGameTcp", .tick = 1s, .reconnectDelay = 2s, .connectTimeout = 4s}) {
    socket.onData.listen(*this, [this](std::string_view chunk) {
        // One chunk may complete several frames or none.
        for (const std::string& frame : frames_.feed(chunk)) handleFrame(frame);
    });
    announce(socket.onConnected, GameConst::MSGID_TCP_ONLINE, "tcp connected");
    announce(socket.onClosed, GameConst::MSGID_TCP_CLOSED, "tcp connection lost");
    announce(socket.onClose, GameConst::MSGID_TCP_CLOSE, "tcp closed");
    announce(socket.onConnectFailure, GameConst::MSGID_SOCKET_ERROR, "tcp error");
}

void SocketTcp_class::connect(const std::string& host, int port, bool retryConnectWhenFailure) {
    socket.connect(host, port, retryConnectWhenFailure);
}

void SocketTcp_class::onSendMsg(std::string_view data) {
    std::string frame;
    for (const char letter : data) {
        // In JSON it can only stand inside a text, where its escape means the same and cuts no frame.
        if (letter == FrameReader::terminator)
            frame += "\\u0023";
        else
            frame += letter;
    }
    // Only this last terminator is left unescaped, so the receiver sees exactly one frame.
    socket.send(frame + FrameReader::terminator);
}

// The listener keeps both pointers, so they must outlive the connection, as literals and constants
// do.
void SocketTcp_class::announce(Event<>& change, const char* msgid, const char* logLine) {
    change.listen(*this, [this, msgid, logLine] {
        frames_.clear();  // half a frame from one connection must not spoil the first of the next
        log::info("{}", logLine);
        onMessage.raise(msgid, Json());
    });
}

void SocketTcp_class::handleFrame(const std::string& frame) {
    // This comes before parsing because a heartbeat is not JSON; the answer is an empty frame, the
    // terminator alone.
    if (frame == heartbeat) return onSendMsg("");
    const Json reply = Json::parse(frame).value_or(Json());
    // Only its size is logged, because secrets cannot be found in what cannot be read.
    if (!reply.isObject()) return log::warn("dropped a frame of {} bytes: not a JSON object", frame.size());
    log::info("received {}", forLog(reply));
    readReply("frame", [&] { handleReply(reply); });
}

void SocketTcp_class::handleReply(const Json& reply) {
    const auto status = static_cast<StatusCodeDef>(reply["statusCode"].integer());
    const Json param = reply["param"];
    // This holds for refusals too: without an object there, the reply is dropped as malformed.
    if (!param.isObject()) throw JsonError("param is not an object");
    if (status != StatusCodeDef::RIGHT) {
        // This status is raised twice, first as an error with the whole reply and then as an
        // ordinary refusal below.
        if (status == StatusCodeDef::Aready_Binded) onMessage.raise(GameConst::MSGID_Error, reply);
        log::warn("status code:{},{}", static_cast<int>(status), describe(status));
        // A refusal goes out under an id of its own with just the status and the round numbers,
        // such as statusCode 4, askNum 0, reqNum 41, so the machine can tell which request failed.
        Json refusal = Json::object({{"statusCode", static_cast<int>(status)}});
        for (const char* named : {"askNum", "reqNum"})
            if (param.has(named)) refusal.set(named, param[named]);
        onMessage.raise(GameConst::refusalOf(reply["msgid"].text()), refusal);
        return;
    }

    const std::string msgid = reply["msgid"].text();
    noteRating(reply);
    // The key is stored before the event, so a login listener can send requests at once.
    if (msgid == GameConst::MSGID_LOGIN) serverSynData().setUserId(param["pkId"].text());
    const bool whole = msgid == GameConst::MSGID_SPIN || msgid == GameConst::MSGID_GamblerSPIN;
    onMessage.raise(msgid, whole ? reply : param);
}

void SocketTcp_class::noteRating(const Json& reply) {
    RateAppKey& state = config().RateAppKeyValue;
    if (reply["param"]["starAward"] == 1 && reply["act"] != recordRateAppAct) {
        // The exchange raises the event only on the change to Receive; further replies with the
        // same flag stay silent.
        if (std::exchange(state, RateAppKey::Receive) != RateAppKey::Receive) onRateReward.raise();
    } else if (reply["param"]["showGoStar"] == 1) {
        state = RateAppKey::Go;
    }
}

}  // namespace glim
