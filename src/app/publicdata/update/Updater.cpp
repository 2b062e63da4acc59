/*
 * Runs an update in two phases that the caller starts. check() fetches the list and judge() stages
 * and compares it; download() then walks the files, fetching what is missing, and commits at the
 * end. Both phases go through fetch(), which reports failed requests itself, so the handlers of a
 * body see successful responses only. The phases are linked by offered_: judge() fills it and
 * walkFrom() reads it, and while it is empty download() goes straight to the commit.
 */
#include "app/publicdata/update/Updater.h"

#include <cctype>

#include "app/publicdata/Config.h"
#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

std::string_view platformName() {
    switch (nativeBridge().platform()) {
        case Platform::android: return "android";
        case Platform::ios: return "ios";
        default: return "desktop";
    }
}

// Works byte by byte and keeps the slash, so that folders remain steps of the path: "a b/c.png"
// becomes "a%20b/c.png". The unsigned type matters, because std::isalnum is undefined for negative
// values.
std::string escapePath(std::string_view name) {
    std::string path;
    for (const unsigned char c : name) {
        const bool plain = std::isalnum(c) || std::string_view("/._-").find(c) != std::string_view::npos;
        path += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return path;
}

}  // namespace

Updater::Updater(const Owner& owner, Installation installation, Options options)
    : owner_(owner), installation_(std::move(installation)), options_(std::move(options)) {
    installation_.discardStaged();
}

bool Updater::check() {
    if (!installation_.open()) return false;
    fetch(installation_.listName(), [this](const std::string& text) { options_.onOutcome(judge(text)); });
    return true;
}

void Updater::fetch(const std::string& name, std::function<void(const std::string&)> onBody) {
    const std::string url =
        fmt::format("http://{}/quorvelGame/{}/{}{}?dev={}", config().Global_Host_CDN,
                    config().Global_Update_Dir, options_.serverFolder, escapePath(name), platformName());
    http().send(
        owner_, {.url = url, .timeout = options_.timeout}, [this, url, onBody](const HttpResponse& response) {
            if (response.ok()) return onBody(response.body);
            log::warn("{}: {}", url,
                      response.completed() ? fmt::format("status {}", response.status) : response.error);
            // A response with an error status, such as 404, counts as failed; unreachable is kept
            // for a request that brought no response at all.
            options_.onOutcome(response.completed() ? Outcome::failed : Outcome::unreachable);
        });
}

Updater::Outcome Updater::judge(const std::string& listText) {
    const auto list = installation_.stageList(listText);
    if (!list) return Outcome::failed;
    offered_ = *list;

    const UpdateList& installed = installation_.installed();
    // The build is tested before the version, so build 5 against an offered 7 gives needsNewerApp
    // whatever the versions are. The test needs both builds; if either is missing, the version
    // alone decides.
    if (installed.build && offered_.build && *installed.build < *offered_.build)
        return Outcome::needsNewerApp;
    return offered_.ver > installed.ver ? Outcome::due : Outcome::current;
}

// Skips the files that the installation already has, starting at index, and fetches the first one
// missing. The next step starts from the callback of that download, which keeps the requests one
// at a time and stops the walk at the first failure.
void Updater::walkFrom(std::size_t index) {
    while (index < offered_.stage.size() && installation_.has(offered_.stage[index])) ++index;
    if (index == offered_.stage.size()) {
        const bool committed = installation_.commit();
        // Done whether or not the commit worked, and before the outcome goes out, so that it
        // precedes whatever the listener does next.
        searchPath().forget();
        return options_.onOutcome(committed ? Outcome::committed : Outcome::failed);
    }

    fetch(offered_.stage[index].name, [this, index](const std::string& bytes) {
        if (!installation_.stageFile(offered_.stage[index], bytes)) {
            log::warn("the download of {} failed its check", offered_.stage[index].name);
            return options_.onOutcome(Outcome::failed);
        }
        // The share goes by position in the whole list: the file at index 1 of 4 entries reports
        // 0.5, even if index 0 was skipped. If stage ends early at an entry without a name, the
        // last share stays below 1.
        options_.onProgress(static_cast<double>(index + 1) / static_cast<double>(offered_.entryCount));
        walkFrom(index + 1);
    });
}

}  // namespace glim
