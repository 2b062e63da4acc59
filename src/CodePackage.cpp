/*
 * Loads a code package: checks the signature at its end, unzips it in memory, opens its library,
 * applies its settings and adds its modules. The steps report failure by throwing a
 * std::runtime_error, which loadCodePackage() turns into a logged refusal, so the caller carries
 * on with the next package.
 */
#include "CodePackage.h"

#include "app/layer/common/Modules.h"
#include "app/publicdata/Config.h"
#include "platform/core/Log.h"
#include "platform/storage/Archive.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/SharedLibrary.h"

namespace glim {
namespace {

constexpr std::size_t signatureSize = 64;

// The signature follows the archive. Nothing looks inside before it holds.
std::map<std::string, std::string> unpack(std::string_view package, std::string_view publicKeyHex) {
    // The last 64 bytes are the signature, so 1000 bytes hold an archive of 936. The min keeps a
    // shorter file from wrapping below zero: its archive is empty, and all its bytes count as the
    // signature.
    const std::string_view archive =
        package.substr(0, package.size() - std::min(package.size(), signatureSize));
    if (!verifyEd25519(archive, package.substr(archive.size()), fromHex(publicKeyHex).value_or("")))
        throw std::runtime_error("it is not signed with the key in the settings");
    auto files = unzip(archive);
    if (!files) throw std::runtime_error("it is no zip archive");
    return std::move(*files);
}

auto* openLibrary(std::string_view bytes) {
    void* const entry = loadLibrary(bytes, "glimmerhall_add_modules");
    if (!entry) throw std::runtime_error("its library does not fit this application");
    return reinterpret_cast<decltype(&glimmerhall_add_modules)>(entry);
}

void applySettings(std::string_view text) {
    const auto settings = Json::parse(text);
    if (!settings) throw std::runtime_error("its settings are not JSON");
    config().applyUpdate(*settings);
}

}  // namespace

void loadCodePackage(const std::filesystem::path& file, std::string_view publicKeyHex) {
    try {
        const auto files = unpack(readFile(file).value_or(""), publicKeyHex);
        // The library is opened before the settings are applied, and its modules are added last,
        // so that a library that does not fit, or settings that are not JSON, leave both settings
        // and modules as they were.
        const auto addModules = files.contains("modules.so") ? openLibrary(files.at("modules.so")) : nullptr;
        if (files.contains("config.json")) applySettings(files.at("config.json"));
        if (addModules) addModules(modules());
        log::info("code package {} is loaded", file.filename().string());
    } catch (const std::runtime_error& error) {
        log::warn("code package {} is refused: {}", file.filename().string(), error.what());
    }
}

}  // namespace glim
