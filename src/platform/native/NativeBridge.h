// The way to the app's own code on Android and iOS. This base class is any other platform, which has none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

namespace glim {

enum class Platform { other, android, ios };

// Called once, with the result or with `nativeFailure`.
using NativeCallback = Callback<const std::string&>;
inline constexpr const char* nativeFailure = "-1";

using NativeValue = std::variant<std::string, std::int64_t, NativeCallback>;

// A static method. A callback travels as an integer handle, "I" in the signature.
struct AndroidCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<NativeValue> arguments;
};

// A static method of the class AppController. A callback goes under the key "listener".
struct IosCall {
    std::string method;
    std::vector<std::pair<std::string, NativeValue>> arguments;
};

// What the method returned, or nothing when the call failed.
using NativeResult = std::optional<std::string>;

class NativeBridge : public Current<NativeBridge> {
public:
    explicit NativeBridge(std::filesystem::path writableDir) : writableDir_(std::move(writableDir)) {}
    virtual ~NativeBridge() = default;

    virtual Platform platform() const { return Platform::other; }

    // Makes whichever call suits the platform. Without a native side, a callback fails at once.
    NativeResult call(const AndroidCall& android, const IosCall& ios);
    virtual NativeResult callAndroid(const AndroidCall&) { return {}; }
    virtual NativeResult callIos(const IosCall&) { return {}; }

    // The web view lasts as long as the node that it is put into.
    virtual void addWebView(Size, const Owner& /*parent*/) {}
    virtual void loadLuaURL(const std::string& /*url*/) {}

    // For a device that has no id of its own: random, and kept in the writable directory.
    const std::string& desktopDeviceId();

    // Raised by the native side, with the JSON text of a purchase that an earlier run left unfinished.
    Event<const std::string&> checkConSumeCharge;
    Event<const std::string&> checkConSumeChargeIOS;

private:
    std::filesystem::path writableDir_;
    std::string deviceId_;
};

inline NativeBridge& nativeBridge() {
    return NativeBridge::current();
}

}  // namespace glim
