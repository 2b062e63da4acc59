/*
 * Makes messages fit for the log by masking secret members at any depth, and runs reply readers so
 * that a JsonError ends as a warning.
 */
#include "app/publicdata/Messages.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace glim {
namespace {

constexpr std::string_view secrets[] = {"pkId",      "deviceId", "access_token", "token",
                                        "signature", "receipt",  "verifyData",   "originalJson"};

Json masked(const Json& value) {
    if (value.isArray()) return value.map(masked);
    if (!value.isObject()) return value;
    Json copy = Json::object();
    for (const auto& [key, member] : value.members()) {
        // An empty secret stays visible as empty, so the log shows that it was not filled in.
        const bool secret = std::ranges::count(secrets, key) > 0 && member != "";
        copy.set(key, secret ? Json("***") : masked(member));
    }
    return copy;
}

}  // namespace

std::string forLog(const Json& message) {
    constexpr std::size_t longest = 600;  // a batch of free spins would fill pages
    const std::string text = masked(message).dump();
    // Cutting comes after masking, so no part of a masked value appears.
    return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

void readReply(std::string_view what, const std::function<void()>& read) {
    try {
        // Whatever the reader changed before it threw stays changed.
        read();
    } catch (const JsonError& error) {
        log::warn("malformed reply dropped ({}): {}", what, error.what());
    }
}

}  // namespace glim
