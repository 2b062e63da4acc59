// The content server's list of the files that make up one version. It is only ever read as data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glim {

struct UpdateList {
    struct File {
        std::string name;
        std::string code;  // its MD5; empty if the list gives none
        bool isCodePackage = false;
    };

    std::int64_t ver = 0;
    std::optional<std::int64_t> build;  // the application that this content needs
    std::vector<File> stage;            // up to the first entry without a name
    std::size_t entryCount = 0;         // of the whole stage
    std::vector<std::string> remove;

    // Reads `local flist = {JSON}`. Nothing for any other text, or if a name could leave the folder.
    static std::optional<UpdateList> parse(std::string_view text);
    // What the application was shipped with, from "version.json".
    static UpdateList packaged();
};

}  // namespace glim
