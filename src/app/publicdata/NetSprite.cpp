#include "app/publicdata/NetSprite.h"

#include "app/publicdata/NetSpriteData.h"

namespace glim {

NetSprite::NetSprite(const std::string& url, Size psize) {
    setSize(psize);
    netSpriteData().fetch(url, *this, [this](const std::filesystem::path& file) {
        if (auto texture = Texture::load(file)) setImage(Image::whole(std::move(texture), file.filename()));
    });
}

}  // namespace glim
