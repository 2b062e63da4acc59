// The cache of web pictures: one file for each address, and their index in the state file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Owner.h"
#include "platform/gfx/PictureDecoder.h"

namespace glim {

class NetSpriteData : public Owner, public Current<NetSpriteData> {
public:
    using OnPicture = std::function<void(const std::shared_ptr<const Texture>&)>;

    // Loads the index, so stateFile() must exist.
    NetSpriteData();

    // Hands over the picture: at once while another sprite shows it, else in a later frame, once it is
    // decoded; never if it cannot be had. A download is finished and kept even if `owner` goes meanwhile.
    void fetch(const std::string& url, const Owner& owner, OnPicture onPicture);

    // See PictureDecoder::finish().
    void finishDecoding() { decoder_.finish(); }

private:
    using Show = Callback<const std::shared_ptr<const Texture>&>;

    void decode(const std::string& digest, std::string bytes, bool downloaded, const Show& show);
    void decoded(const std::string& digest, const std::string& bytes, bool downloaded,
                 const std::shared_ptr<const Texture>& texture);
    bool isIndexed(const std::string& digest) const;
    bool keep(const std::string& digest, std::string_view picture);
    void saveIndex();

    std::vector<std::string> netSprite_;
    bool indexSaved_ = false;
    PictureDecoder decoder_;
    std::map<std::string, std::vector<Show>> waiting_;  // by digest, while that picture is decoded
    std::map<std::string, std::weak_ptr<const Texture>> shown_;
};

inline NetSpriteData& netSpriteData() {
    return NetSpriteData::current();
}

}  // namespace glim
