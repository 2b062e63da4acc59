// One version of some content, as the content server would offer it.
#pragma once

#include <map>

#include "platform/core/Json.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"

namespace glim::test {

// The codes are worked out from the bytes when list() is called, while ver and build stay as the
// test set them.
struct Published {
    int ver = 100;
    std::map<std::string, std::string> files;
    std::vector<std::string> remove;
    int build = 1;

    // The map yields its files sorted by name, so the stage follows that order and not the order
    // of insertion.
    std::string list() const {
        Json stage = Json::array();
        for (const auto& [name, bytes] : files)
            stage.push(Json::object(
                {{"name", name}, {"code", md5(bytes)}, {"act", name.ends_with(".pkg") ? "load" : ""}}));
        return "local flist = " +
               Json::object({{"ver", ver}, {"build", build}, {"stage", stage}, {"remove", remove}}).dump();
    }

    // Each name is taken relative to the folder of the list.
    void writeTo(const std::filesystem::path& listFile) const {
        writeFile(listFile, list());
        for (const auto& [name, bytes] : files) writeFile(listFile.parent_path() / name, bytes);
    }
};

}  // namespace glim::test
