// Finds a resource by its name: the first folder that holds it wins.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Json.h"

namespace glim {

class SearchPath : public Current<SearchPath> {
public:
    // A folder that is already on the path keeps its place.
    void add(const std::filesystem::path& folder);

    // Themes reuse names such as "WILD", so the theme in play goes ahead of the others: its folders move in
    // front of all whose name starts with `family`.
    void prefer(const std::string& folderName, const std::string& family);

    // An absolute name is taken as it stands.
    std::optional<std::filesystem::path> find(std::string_view name) const;

    // These report a file that is absent or damaged.
    std::optional<std::string> read(std::string_view name) const;
    Json readJson(std::string_view name) const;
    // The first copy that `check` accepts: it throws JsonError at one of the wrong shape. A damaged copy is
    // reported by name, and the next one on the path (the packaged one, below a download) stands in for it.
    // Null when no copy will do.
    Json readJson(std::string_view name, const std::function<void(const Json&)>& check) const;

    // What was found is remembered; call this after files have been added or removed.
    void forget() { found_.clear(); }

    // While a lead lives, the folders of its name are searched before all others: so the theme in play shows
    // a picture of its own where it has one of a shared name, and once it is left the shared one is found
    // again. A lead taken later stands, whichever of the two ends first.
    class Lead {
    public:
        explicit Lead(std::string folderName);
        ~Lead();
        Lead(const Lead&) = delete;
        Lead& operator=(const Lead&) = delete;

    private:
        int serial_;
    };

private:
    // The folders in the order in which they are searched.
    std::vector<const std::filesystem::path*> order() const;

    std::vector<std::filesystem::path> folders_;
    std::string lead_;
    int leadSerial_ = 0;
    mutable std::map<std::string, std::filesystem::path, std::less<>> found_;
};

inline SearchPath& searchPath() {
    return SearchPath::current();
}

}  // namespace glim
