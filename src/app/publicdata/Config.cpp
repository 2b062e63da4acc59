/*
 * Builds the settings from JSON in layers: the defaults, then a package's values in `updated_`,
 * then the starter's in `given_`. Each change goes through `rebuild`, which merges the layers and
 * reads the result into fresh `Settings` by a table of names. Values are checked and the host
 * fields derived before anything is stored, so a failure leaves the old state whole.
 */
#include "app/publicdata/Config.h"

#include <variant>

namespace glim {
namespace {

using Field = std::variant<int Settings::*, bool Settings::*, std::string Settings::*,
                           std::vector<std::string> Settings::*>;

// Pairs a member's name as text with a pointer to it, so the JSON name is the member's exact
// spelling. A setting that is not in the table is refused as unknown.
#define SETTING(name) \
    { #name, &Settings::name }
const std::map<std::string_view, Field> fields{
    SETTING(CONFIG_SCREEN_WIDTH),
    SETTING(CONFIG_SCREEN_HEIGHT),
    SETTING(Global_HostArr),
    SETTING(Global_HostIndex),
    SETTING(Global_Host),
    SETTING(Net_Port),
    SETTING(Http_Port),
    SETTING(Global_Host_CDN),
    SETTING(Global_Update_Dir),
    SETTING(Global_Platform),
    SETTING(Global_strAppLinkUrl),
    SETTING(ServerMail),
    SETTING(reqWebViewURL),
    SETTING(reqWebViewKey),
    SETTING(myIosAppId),
    SETTING(rewardedVideoUnitId),
    SETTING(interstitialUnitId),
    SETTING(rewardSigningKey),
    SETTING(stateFileKey),
    SETTING(codePackageKey),
    SETTING(FaceBookUnlocked),
    SETTING(IsDravo),
    SETTING(IsShowWeb),
    SETTING(IsNoramlConfig),
    SETTING(TotalThemeNum),
};
#undef SETTING

void read(const Json& value, int& field) {
    field = value.integer();
}
void read(const Json& value, bool& field) {
    field = value.boolean();
}
void read(const Json& value, std::string& field) {
    field = value.text();
}
void read(const Json& value, std::vector<std::string>& field) {
    field = value.map([](const Json& item) { return item.text(); });
}

void expectBetween(std::string_view name, int value, int low, int high) {
    if (value < low || value > high)
        throw JsonError(fmt::format("{} must be from {} to {}", name, low, high));
}

// Merges by top-level name, `over` winning. A list is replaced whole, not joined to the one in
// `base`.
Json merged(Json base, const Json& over) {
    for (const auto& [name, value] : over.members()) base.set(name, value);
    return base;
}

Settings settingsFrom(const Json& json) {
    // Starts from the defaults and not from the current values, so a name that is in neither layer
    // falls back to its default.
    Settings settings;
    for (const auto& [name, value] : json.members()) {
        const auto field = fields.find(name);
        if (field == fields.end()) throw JsonError(fmt::format("there is no setting \"{}\"", name));
        // The member pointer's type picks the `read` overload, and so the JSON type that is
        // expected.
        std::visit([&](auto member) { read(json[name], settings.*member); }, field->second);
    }
    expectBetween("CONFIG_SCREEN_WIDTH", settings.CONFIG_SCREEN_WIDTH, 1, 8192);
    expectBetween("CONFIG_SCREEN_HEIGHT", settings.CONFIG_SCREEN_HEIGHT, 1, 8192);
    expectBetween("Net_Port", settings.Net_Port, 1, 65535);
    expectBetween("Http_Port", settings.Http_Port, 1, 65535);
    expectBetween("TotalThemeNum", settings.TotalThemeNum, 1, 99);

    if (!json.has("Global_Host")) {
        // The index counts from 1, so 3 takes the third host. The check must precede the lookup;
        // with an empty list the range is 1 to 0, which no index meets.
        expectBetween("Global_HostIndex", settings.Global_HostIndex, 1,
                      static_cast<int>(settings.Global_HostArr.size()));
        settings.Global_Host = settings.Global_HostArr[settings.Global_HostIndex - 1];
    }
    // Comes after the host is settled, since the address is built from it.
    if (!json.has("Global_Host_CDN"))
        settings.Global_Host_CDN = fmt::format("{}:{}", settings.Global_Host, settings.Http_Port);
    return settings;
}

}  // namespace

void Config::apply(const Json& settings) {
    // New values go over those given earlier, so names left out of this call keep what an earlier
    // one set.
    rebuild(updated_, merged(given_, settings));
}

void Config::setServer(const std::string& host, int tcpPort, int httpPort) {
    apply(Json::object({{"Global_Host", host}, {"Net_Port", tcpPort}, {"Http_Port", httpPort}}));
}

void Config::applyUpdate(const Json& settings) {
    // Replaces the previous package's settings altogether; only `given_` is carried over.
    rebuild(settings, given_);
}

void Config::rebuild(const Json& updated, const Json& given) {
    // The step that can throw JsonError comes first, before either layer is stored. Callers pass
    // the member itself for the layer that they leave as it is.
    static_cast<Settings&>(*this) = settingsFrom(merged(updated, given));
    updated_ = updated;
    given_ = given;
}

Size Config::fitScreen(Size pixels) {
    if (pixels == Size{1024, 768} || pixels == Size{2048, 1536})
        apply(Json::object({{"CONFIG_SCREEN_WIDTH", 1024}, {"CONFIG_SCREEN_HEIGHT", 768}}));
    // Cross-multiplied, so the 4:3 test needs no division: 1600 by 1200 gives 4800 on both sides.
    // The flag is only ever raised here, not cleared.
    if (pixels.width * 3 == pixels.height * 4) Device_Is_Ipad = true;
    // Keeps the design height and fits the width to the screen's shape: 1920 by 1080 at a height
    // of 640 gives a width of about 1138. It reads the height after `apply`, so 2048 by 1536 gives
    // 1024 by 768.
    return {pixels.width * CONFIG_SCREEN_HEIGHT / pixels.height, CONFIG_SCREEN_HEIGHT};
}

}  // namespace glim
