// The game's settings. Each can be set by its own name from JSON; docs/configuration.md lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/publicdata/Constants.h"
#include "platform/core/Current.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace glim {

struct Settings {
    int CONFIG_SCREEN_WIDTH = 1136;
    int CONFIG_SCREEN_HEIGHT = 640;

    std::vector<std::string> Global_HostArr{"127.0.0.1", "127.0.0.1", "127.0.0.1"};
    int Global_HostIndex = 3;
    std::string Global_Host = "127.0.0.1";  // follows the two above unless it is set itself
    int Net_Port = 33888;
    int Http_Port = 8080;
    std::string Global_Host_CDN = "127.0.0.1:8080";  // follows the host and the HTTP port likewise
    std::string Global_Update_Dir = "update";
    int Global_Platform = 2;

    std::string Global_strAppLinkUrl;
    std::string ServerMail = "support@glimmerhall.example";
    std::string reqWebViewURL;
    std::string reqWebViewKey;
    std::string myIosAppId;
    std::string rewardedVideoUnitId = "practice-video";
    std::string interstitialUnitId = "practice-interstitial";
    std::string rewardSigningKey = "practice-reward-key-01";
    std::string stateFileKey = "glim";
    std::string codePackageKey;  // an Ed25519 public key in hexadecimal; without one no package is loaded

    bool FaceBookUnlocked = true;
    bool IsDravo = true;
    bool IsShowWeb = false;
    bool IsNoramlConfig = false;
    int TotalThemeNum = 26;
};

class Config : public Settings, public Current<Config> {
public:
    // Takes the settings of whoever started the game. A name or value that is wrong throws JsonError and
    // changes nothing.
    void apply(const Json& settings);
    void setServer(const std::string& host, int tcpPort, int httpPort);
    // Takes the settings of a code package; those given to apply() still win.
    void applyUpdate(const Json& settings);

    // The design size for a screen of so many pixels. Notes whether that is a tablet.
    Size fitScreen(Size pixels);

    std::filesystem::path dataDir;      // the writable directory
    std::filesystem::path resourceDir;  // the packaged "res" folder
    bool Device_Is_Ipad = false;
    RateAppKey RateAppKeyValue = RateAppKey::Nothing;

private:
    void rebuild(const Json& updated, const Json& given);

    Json updated_;
    Json given_;
};

inline Config& config() {
    return Config::current();
}

}  // namespace glim
