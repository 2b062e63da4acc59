// The cache of web pictures: one file for each address, and their index in the state file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Owner.h"

namespace glim {

class NetSpriteData : public Owner, public Current<NetSpriteData> {
public:
    // Loads the index, so stateFile() must exist.
    NetSpriteData();

    // Hands over the picture's file: at once if it is cached, never if it cannot be had. A download is
    // finished and kept even if `owner` goes meanwhile.
    void fetch(const std::string& url, const Owner& owner,
               std::function<void(const std::filesystem::path&)> onFile);

private:
    bool isIndexed(const std::string& digest) const;
    bool keep(const std::string& digest, std::string_view picture);
    void saveIndex();

    std::vector<std::string> netSprite_;
    bool indexSaved_ = false;
};

inline NetSpriteData& netSpriteData() {
    return NetSpriteData::current();
}

}  // namespace glim
