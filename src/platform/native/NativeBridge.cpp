#include "platform/native/NativeBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"

namespace glim {

NativeResult NativeBridge::call(const AndroidCall& android, const IosCall& ios) {
    if (platform() == Platform::android) return callAndroid(android);
    if (platform() == Platform::ios) return callIos(ios);
    for (const NativeValue& argument : android.arguments)
        if (const auto* callback = std::get_if<NativeCallback>(&argument)) (*callback)(nativeFailure);
    return {};
}

const std::string& NativeBridge::desktopDeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    const std::filesystem::path file = writableDir_ / "deviceId";
    const std::string kept = readFile(file).value_or("");
    deviceId_ = kept.substr(0, kept.find_first_of("\r\n"));
    if (!deviceId_.empty()) return deviceId_;

    deviceId_ = fmt::format("{:016x}{:016x}", Random::freshSeed(), Random::freshSeed());
    if (!writeFile(file, deviceId_)) log::error("the device id cannot be kept in {}", file.string());
    // The id alone logs the player in, so other users of the machine must not read it.
    using std::filesystem::perms;
    std::error_code ignored;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    return deviceId_;
}

}  // namespace glim
