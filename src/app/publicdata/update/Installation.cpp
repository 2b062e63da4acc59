/*
 * Keeps a folder of downloaded files in step with a list of names and digests. An update calls
 * open(), stageList(), then has() or stageFile() for each file, and last commit(), which moves the
 * staged files over the old ones. record_ and downList_ carry the verified digests between these
 * steps. The committed list is the final thing to change, so it marks a finished update.
 */
#include "app/publicdata/update/Installation.h"

#include <utility>

#include "app/publicdata/Config.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    // With an error code the query does not throw, and an unreadable path simply counts as no
    // file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void erase(const fs::path& path) {
    std::error_code ignored;
    // Only regular files are deleted, so a name that turns out to be a folder is left alone.
    if (isFile(path)) fs::remove(path, ignored);
}

bool move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool matches(std::string_view bytes, const UpdateList::File& file) {
    // A file listed without a digest accepts any bytes.
    return file.code.empty() || md5(bytes) == file.code;
}

bool holds(const fs::path& path, const UpdateList::File& file) {
    const auto bytes = isFile(path) ? readFile(path) : std::nullopt;
    return bytes && matches(*bytes, file);
}

}  // namespace

Installation::Installation(fs::path folder, const std::string& tag)
    : folder_(std::move(folder)), listName_("flist" + tag), recordName_("md5List" + tag) {}

Installation Installation::shared() {
    return {config().dataDir / "upd", ""};
}

Installation Installation::ofTheme(int themeId) {
    return {config().dataDir / "res", std::to_string(themeId)};
}

bool Installation::exists() const {
    return isFile(folder_ / listName_);
}

std::optional<UpdateList> Installation::readList(const fs::path& path) const {
    const auto text = readFile(path);
    return text ? UpdateList::parse(*text) : std::nullopt;
}

void Installation::discardStaged() const {
    // The list goes last because it alone names the staged files; a kill halfway leaves it for the
    // next attempt.
    if (const auto list = readList(staged(listName_)))
        for (const auto& file : list->stage) erase(staged(file.name));
    erase(staged(listName_));
}

bool Installation::open() {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    if (!isFolder(folder_)) return false;

    // A missing or broken record is taken as empty, which costs only fresh hashing.
    const auto record = Json::parse(readFile(folder_ / recordName_).value_or(""));
    if (record && record->isObject())
        for (const auto& [name, code] : record->members())
            if (code.isText()) record_[name] = code.text();

    const auto list = readList(folder_ / listName_);
    installed_ = list ? *list : UpdateList::packaged();
    return true;
}

std::optional<UpdateList> Installation::stageList(std::string_view text) const {
    return writeFile(staged(listName_), text) ? UpdateList::parse(text) : std::nullopt;
}

// The record spares hashing at every start. It vouches only for a file that exists, and never for a staged
// one.
bool Installation::isInPlace(const UpdateList::File& file) {
    const fs::path path = folder_ / file.name;
    const auto recorded = record_.find(file.name);
    // With no digest to check, or one already recorded, it is enough that the file exists;
    // otherwise its content is hashed once and remembered.
    if (file.code.empty() || (recorded != record_.end() && recorded->second == file.code))
        return isFile(path);
    if (!holds(path, file)) return false;
    record_[file.name] = file.code;
    return true;
}

bool Installation::has(const UpdateList::File& file) {
    if (isInPlace(file)) return true;
    if (!holds(staged(file.name), file)) return false;
    // A file staged in an earlier run is noted here too, or commit() would not move it.
    downList_[file.name] = file.code;
    return true;
}

bool Installation::stageFile(const UpdateList::File& file, std::string_view bytes) {
    const fs::path path = staged(file.name);
    // The digest is checked before writing, and the file's folder must already exist.
    if (!matches(bytes, file) || !isFolder(path.parent_path()) || !writeFile(path, bytes)) return false;
    downList_[file.name] = file.code;
    return true;
}

// In this order neither the record nor the list ever claims more than the folder holds.
bool Installation::commit() {
    const auto list = readList(staged(listName_));
    // The entries of files about to be replaced leave the record on disk before the first move.
    // After a kill in between, those files are hashed again instead of being vouched for by an old
    // digest.
    for (const auto& [name, code] : downList_) record_.erase(name);
    if (!list || !writeRecord()) return false;

    for (const auto& [name, code] : std::exchange(downList_, {})) {
        // Files already moved stay in place after a failure; the next update finds them by their
        // digest.
        if (!move(staged(name), folder_ / name)) return false;
        if (!code.empty()) record_[name] = code;
    }
    // The new digests are written before the list is switched, as the list is what open() and
    // exists() go by.
    if (!writeRecord() || !move(staged(listName_), folder_ / listName_)) return false;
    installed_ = *list;
    return true;
}

bool Installation::writeRecord() const {
    Json record = Json::object();
    for (const auto& [name, code] : record_) record.set(name, code);
    return writeFile(folder_ / recordName_, record.dump());
}

bool Installation::verify() {
    const bool whole =
        std::ranges::all_of(installed_.stage, [this](const auto& file) { return isInPlace(file); });
    // Without its list the folder counts as not installed, and open() falls back to the packaged
    // list.
    if (!whole) erase(folder_ / listName_);
    return whole;
}

void Installation::removeRetired() const {
    // The names come from the installed list, so after an update this belongs after commit().
    for (const std::string& name : installed_.remove) erase(folder_ / name);
}

}  // namespace glim
