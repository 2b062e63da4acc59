// What every exchange with the outside shares: keeping secrets out of the log, and surviving a bad answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace glim {

// The text of a message with the player key, device id, tokens, receipts and signatures masked.
std::string forLog(const Json& message);

// Runs `read`. A JsonError is the sender's fault, not the game's: it is logged, and no more.
void readReply(std::string_view what, const std::function<void()>& read);

// Nothing unless Reply::parse accepts it.
template <class Reply>
std::optional<Reply> parseReply(std::string_view what, const Json& json) {
    std::optional<Reply> reply;
    readReply(what, [&] { reply = Reply::parse(json); });
    return reply;
}

}  // namespace glim
