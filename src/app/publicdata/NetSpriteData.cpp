/*
 * Finds the picture for a web address in the cheapest place that has it: a texture still in use, a
 * saved file, or a download. The last two go through decode() and decoded(), which check the
 * picture, save a download and then call everyone waiting in waiting_. The MD5 of the address is
 * the key throughout, for the file name, the index and both maps. shown_ holds weak pointers, so
 * the cache keeps no texture alive by itself.
 */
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

bool completed(const HttpResponse& response) {
    if (!response.completed())
        log::warn("picture not fetched: error {}, {}", response.errorCode, response.error);
    else if (!response.ok())
        log::warn("picture not fetched: status {}", response.status);
    return response.ok();
}

// Judged by what decoding will make of it, never by the size that a header claims.
std::optional<PictureShape> fitShape(std::string_view bytes) {
    const std::optional<PictureShape> shape = pictureShape(bytes);
    // The longer side decides: 2048 by 100 passes, 2049 by 10 does not.
    if (shape && std::max(shape->size.width, shape->size.height) <= maxSide) return shape;
    log::warn("picture refused: not a PNG, JPEG or GIF of at most {} pixels a side", maxSide);
    return std::nullopt;
}

}  // namespace

NetSpriteData::NetSpriteData() {
    const Json list = stateFile().load()["netSprite"];
    // Without a readable list this stays false, and the first fetch of a web address writes a
    // fresh index.
    indexSaved_ = list.isArray();
    if (!indexSaved_) return;
    for (const Json& digest : list.items())
        if (digest.isText()) netSprite_.push_back(digest.text());
}

void NetSpriteData::fetch(const std::string& url, const Owner& owner, OnPicture onPicture) {
    if (url.empty()) return;
    if (!isWebAddress(url)) return log::warn("picture refused: its address is neither http nor https");
    if (!indexSaved_) saveIndex();

    const Show show(owner, std::move(onPicture));
    const std::string digest = md5(url);
    // The lookup leaves an empty entry behind for an unknown picture; decoded() sweeps such
    // entries out.
    if (const auto texture = shown_[digest].lock()) return show(texture);
    if (isIndexed(digest)) {
        // An indexed file that is missing or too large is no error: control falls through to the
        // download.
        if (std::optional<std::string> file = readFile(fileOf(digest)); file && file->size() <= maxBytes)
            return decode(digest, std::move(*file), false, show);
    }
    if (!http().isReachable(url)) return log::warn("network not avaliable");

    // The cache owns the request, not the sprite, so the download goes on when the sprite has
    // gone.
    http().send(*this, {.url = url, .timeout = timeout, .maxBytes = maxBytes},
                [this, digest, show](const HttpResponse& response) {
                    if (completed(response)) decode(digest, response.body, true, show);
                });
}

// One decoding serves every sprite that asks for the picture meanwhile.
void NetSpriteData::decode(const std::string& digest, std::string bytes, bool downloaded, const Show& show) {
    const std::optional<PictureShape> shape = fitShape(bytes);
    if (!shape) return;
    const auto [waiting, first] = waiting_.try_emplace(digest);
    waiting->second.push_back(show);
    // A later caller only joins the list; the decoding already under way will serve it.
    if (!first) return;
    // The bytes are shared because the callback needs them again for saving, after this function
    // has returned.
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    decoder_.decode(kept, *shape,
                    [this, digest, kept, downloaded](const std::shared_ptr<const Texture>& texture) {
                        decoded(digest, *kept, downloaded, texture);
                    });
}

void NetSpriteData::decoded(const std::string& digest, const std::string& bytes, bool downloaded,
                            const std::shared_ptr<const Texture>& texture) {
    // The list is taken out before any return or callback, so a failed picture can be tried again
    // and a callback that fetches cannot change the list being walked.
    const std::vector<Show> shows = std::move(waiting_[digest]);
    waiting_.erase(digest);
    if (!texture) return log::warn("picture refused: it does not decode as the picture it begins as");
    // A download is shown only once its file is written; a picture read from a file is not written
    // again.
    if (downloaded && !keep(digest, bytes)) return;
    std::erase_if(shown_, [](const auto& entry) { return entry.second.expired(); });
    shown_[digest] = texture;
    for (const Show& show : shows) show(texture);
}

bool NetSpriteData::isIndexed(const std::string& digest) const {
    return std::ranges::find(netSprite_, digest) != netSprite_.end();
}

bool NetSpriteData::keep(const std::string& digest, std::string_view picture) {
    for (int attempt = 0; attempt < saveAttempts; ++attempt) {
        if (!writeFile(fileOf(digest), picture)) continue;
        // The index gains the digest only after the file exists, and only once.
        if (!isIndexed(digest)) netSprite_.push_back(digest);
        saveIndex();
        return true;
    }
    log::warn("picture not saved: {}", fileOf(digest).string());
    return false;
}

void NetSpriteData::saveIndex() {
    // A failed save leaves the flag false, so the next fetch of a web address tries again.
    indexSaved_ = stateFile().save(Json::object({{"netSprite", netSprite_}}));
}

}  // namespace glim
