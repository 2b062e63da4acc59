/*
 * Turns the text of an update list into a checked UpdateList, and reads the shipped version as a
 * list without files. parse() cuts off the assignment in front of the record and hands the rest to
 * read(), which puts versions through readVersion() and names through readName(). These helpers
 * report bad input by throwing JsonError; parse() turns that into a log line and nullopt, so its
 * caller gets a whole list or none.
 */
#include "app/publicdata/update/UpdateList.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

// A version may be a number or text. Text must be a number from end to end: "12" gives 12, while
// "12a", " 12" and an empty text throw. Only null means that there is no version.
std::optional<std::int64_t> readVersion(const Json& value) {
    if (value.isNull()) return std::nullopt;
    if (!value.isText()) return value.int64();
    const std::string text = value.text();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw JsonError("a version is no number");
    return number;
}

std::string readName(const Json& value) {
    const std::string name = value.text();
    // The slashes added at both ends let one search find a step up at the start, middle or end:
    // "../a" becomes "/../a/" and "a\.." becomes "/a/../", but "a..b" passes. An absolute or empty
    // name shows up as a leading "//".
    std::string steps = "/" + name + "/";
    std::ranges::replace(steps, '\\', '/');
    if (steps.starts_with("//") || steps.find("/../") != std::string::npos ||
        name.find('\0') != std::string::npos)
        throw JsonError("a name leaves the folder");
    return name;
}

UpdateList read(const Json& record) {
    const auto ver = readVersion(record["ver"]);
    if (!ver) throw JsonError("it has no version");
    UpdateList list{
        .ver = *ver, .build = readVersion(record["build"]), .remove = record["remove"].map(readName)};
    for (const Json& entry : record["stage"].items()) {
        // True only while every earlier entry was kept. With the entries A, one without a name,
        // and C, the sizes compared are 0 and 0, 1 and 1, then 1 and 2: stage holds A alone and
        // entryCount ends at 3. The name of C is still checked, and a bad one rejects the whole
        // list.
        const bool reached = list.stage.size() == list.entryCount++;
        if (!entry.has("name")) continue;
        UpdateList::File file{readName(entry["name"]), entry["code"].text(""), entry["act"] == "load"};
        if (reached) list.stage.push_back(std::move(file));
    }
    return list;
}

}  // namespace

std::optional<UpdateList> UpdateList::parse(std::string_view text) {
    try {
        const std::size_t equals = text.find('=');
        if (!text.starts_with("local") || equals == std::string_view::npos) throw JsonError("it is no list");
        const auto record = Json::parse(text.substr(equals + 1));
        if (!record) throw JsonError("its record is malformed");
        return read(*record);
    } catch (const JsonError& error) {
        log::warn("an update list is unreadable: {}", error.what());
        return std::nullopt;
    }
}

UpdateList UpdateList::packaged() {
    const Json version = searchPath().readJson("version.json", [](const Json& record) {
        if (!record.isObject()) throw JsonError("it is not an object");
        readVersion(record["version"]);
        readVersion(record["build"]);
    });
    // A missing version counts as 0, so any positive one is newer. A missing build stays empty,
    // which makes Updater::judge() skip its comparison of builds.
    return {.ver = readVersion(version["version"]).value_or(0), .build = readVersion(version["build"])};
}

}  // namespace glim
