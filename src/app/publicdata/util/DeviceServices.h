// The small services of the device. They keep no state, so the update scene can use them too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glim {

class DeviceServices {
public:
    static std::optional<std::string> getDeviceId();
    // Posts a local notification.
    static void pushNative(const std::string& title, const std::string& msg);
    // Opens the app's page in the store.
    static void LaunchMarket();
    static void sendMail(const std::string& sendto, const std::string& title, const std::string& msg);
    // A value for the query of a web address.
    static std::string encodeURI(std::string_view text);
};

}  // namespace glim
