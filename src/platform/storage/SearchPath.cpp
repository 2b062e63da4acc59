#include "platform/storage/SearchPath.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Faults.h"
#include "platform/storage/Files.h"

namespace glim {

void SearchPath::add(const std::filesystem::path& folder) {
    const auto normal = (folder / "").lexically_normal().parent_path();
    if (std::ranges::find(folders_, normal) == folders_.end()) folders_.push_back(normal);
}

void SearchPath::prefer(const std::string& folderName, const std::string& family) {
    const auto first = std::ranges::find_if(
        folders_, [&](const auto& folder) { return folder.filename().string().starts_with(family); });
    std::stable_partition(first, folders_.end(),
                          [&](const auto& folder) { return folder.filename() == folderName; });
    forget();
}

SearchPath::Lead::Lead(std::string folderName) : serial_(++searchPath().leadSerial_) {
    searchPath().lead_ = std::move(folderName);
    searchPath().forget();
}

SearchPath::Lead::~Lead() {
    if (!SearchPath::exists() || searchPath().leadSerial_ != serial_) return;
    searchPath().lead_.clear();
    searchPath().forget();
}

std::vector<const std::filesystem::path*> SearchPath::order() const {
    std::vector<const std::filesystem::path*> order;
    order.reserve(folders_.size());
    for (const bool leading : {true, false}) {
        for (const auto& folder : folders_)
            if ((!lead_.empty() && folder.filename() == lead_) == leading) order.push_back(&folder);
    }
    return order;
}

std::optional<std::filesystem::path> SearchPath::find(std::string_view name) const {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    for (const auto* folder : order()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(*folder / name, ignored))
            return found_[std::string(name)] = *folder / name;
    }
    return std::nullopt;
}

std::optional<std::string> SearchPath::read(std::string_view name) const {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) reportMissing(name);
    return bytes;
}

Json SearchPath::readJson(std::string_view name) const {
    const auto json = Json::parse(read(name).value_or(""));
    if (!json) reportMissing(name);
    return json.value_or(Json());
}

Json SearchPath::readJson(std::string_view name, const std::function<void(const Json&)>& check) const {
    bool found = false;
    for (const auto* folder : order()) {
        const auto bytes = readFile(*folder / name);
        if (!bytes) continue;
        found = true;
        try {
            const auto json = Json::parse(*bytes);
            if (!json) throw JsonError("it is not JSON");
            check(*json);
            return *json;
        } catch (const JsonError& error) {
            reportMissing(fmt::format("{} ({})", (*folder / name).string(), error.what()));
        }
    }
    if (!found) reportMissing(name);
    return Json();
}

}  // namespace glim
