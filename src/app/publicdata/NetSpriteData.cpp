#include "app/publicdata/NetSpriteData.h"

#include "app/publicdata/Config.h"
#include "platform/core/Log.h"
#include "platform/gfx/PictureHeader.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/StateFile.h"

namespace glim {
namespace {

// Other players choose these addresses, so what comes from them is bounded before it is decoded.
constexpr std::size_t maxBytes = 2 << 20;
constexpr double maxSide = 2048;
constexpr Seconds timeout = 30s;
constexpr int saveAttempts = 30;

std::filesystem::path fileOf(const std::string& digest) {
    return config().dataDir / "netSprite" / (digest + ".png");
}

bool bringsPicture(const HttpResponse& response) {
    const std::optional<Size> size = pictureSize(response.body);
    if (!response.completed())
        log::warn("picture not fetched: error {}, {}", response.errorCode, response.error);
    else if (!response.ok())
        log::warn("picture not fetched: status {}", response.status);
    else if (!size || std::max(size->width, size->height) > maxSide)
        log::warn("picture refused: not a PNG, JPEG or GIF of at most {} pixels a side", maxSide);
    else
        return true;
    return false;
}

}  // namespace

NetSpriteData::NetSpriteData() {
    const Json list = stateFile().load()["netSprite"];
    indexSaved_ = list.isArray();
    if (!indexSaved_) return;
    for (const Json& digest : list.items())
        if (digest.isText()) netSprite_.push_back(digest.text());
}

void NetSpriteData::fetch(const std::string& url, const Owner& owner,
                          std::function<void(const std::filesystem::path&)> onFile) {
    if (url.empty()) return;
    if (!isWebAddress(url)) return log::warn("picture refused: its address is neither http nor https");
    if (!indexSaved_) saveIndex();

    const Callback<const std::filesystem::path&> show(owner, std::move(onFile));
    const std::string digest = md5(url);
    std::error_code unreadable;
    if (isIndexed(digest) && std::filesystem::exists(fileOf(digest), unreadable)) return show(fileOf(digest));
    if (!http().isReachable(url)) return log::warn("network not avaliable");

    http().send(*this, {.url = url, .timeout = timeout, .maxBytes = maxBytes},
                [this, digest, show](const HttpResponse& response) {
                    if (bringsPicture(response) && keep(digest, response.body)) show(fileOf(digest));
                });
}

bool NetSpriteData::isIndexed(const std::string& digest) const {
    return std::ranges::find(netSprite_, digest) != netSprite_.end();
}

bool NetSpriteData::keep(const std::string& digest, std::string_view picture) {
    for (int attempt = 0; attempt < saveAttempts; ++attempt) {
        if (!writeFile(fileOf(digest), picture)) continue;
        if (!isIndexed(digest)) netSprite_.push_back(digest);
        saveIndex();
        return true;
    }
    log::warn("picture not saved: {}", fileOf(digest).string());
    return false;
}

void NetSpriteData::saveIndex() {
    indexSaved_ = stateFile().save(Json::object({{"netSprite", netSprite_}}));
}

}  // namespace glim
