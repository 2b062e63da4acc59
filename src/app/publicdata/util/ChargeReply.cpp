/*
 * Reads the server's reply to an order, and wraps a typed answer as a servlet listener that
 * purchases and video claims share.
 */
#include "app/publicdata/util/ChargeReply.h"

#include "app/publicdata/Messages.h"

namespace glim {

ChargeReply ChargeReply::parse(const Json& reply) {
    // A missing level reads as -1 and ends as nothing, while 0 is kept as a level.
    const int vipLevel = reply["vipLevel"].integer(-1);
    return {reply["coin"].int64(), reply["chargeCoin"].int64(0),
            vipLevel < 0 ? std::nullopt : std::optional(vipLevel)};
}

Servlet::Listener ChargeReply::listener(const Owner& owner, Answer<ChargeReply> answer) {
    return {owner, [answer = std::move(answer)](const std::optional<Json>& reply) {
                answer(reply ? parseReply<ChargeReply>("ChargeOrder", *reply) : std::nullopt);
            }};
}

}  // namespace glim
