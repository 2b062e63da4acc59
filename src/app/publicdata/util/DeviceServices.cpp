/*
 * Hands small requests to the native bridge and encodes text for web addresses. Each method works
 * from its arguments, the configuration and the bridge, so they can be called in any order.
 */
#include "app/publicdata/util/DeviceServices.h"

#include <fmt/format.h>

#include "app/publicdata/Config.h"
#include "app/publicdata/util/NativeSide.h"

namespace glim {

std::optional<std::string> DeviceServices::getDeviceId() {
    // Platform::other has its own source for the id, and the remaining platforms ask the native
    // side. Either way the result can be nothing, which the caller must handle.
    if (nativeBridge().platform() == Platform::other) return nativeBridge().desktopDeviceId();
    return nativeBridge().call({AppActivity, "getDeviceId", "()Ljava/lang/String;"}, {"getDeviceId"});
}

void DeviceServices::pushNative(const std::string& title, const std::string& msg) {
    nativeBridge().call({AppActivity, "pushNative", "(Ljava/lang/String;Ljava/lang/String;)V", {title, msg}},
                        {"pushNative", {{"title", title}, {"msg", msg}}});
}

void DeviceServices::LaunchMarket() {
    // Only the named form carries the store id; the Java method takes no arguments.
    nativeBridge().call({AppActivity, "launchMarket", "()V"},
                        {"launchMarket", {{"myIosAppId", config().myIosAppId}}});
}

void DeviceServices::sendMail(const std::string& sendto, const std::string& title, const std::string& msg) {
    nativeBridge().call({FaceBookUtil,
                         "sendMail",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {sendto, title, msg}},
                        {"sendMail", {{"sendto", sendto}, {"title", title}, {"msg", msg}}});
}

// Keeps letters, digits, "." and "-", turns a space into "+" and escapes every other byte: "a b&c"
// becomes "a+b%26c". The slash is escaped too, so this suits a single value and not a whole
// address or path.
std::string DeviceServices::encodeURI(std::string_view text) {
    constexpr std::string_view kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-";
    std::string encoded;
    for (const char byte : text) {
        if (kept.find(byte) != kept.npos)
            encoded += byte;
        else
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace glim
