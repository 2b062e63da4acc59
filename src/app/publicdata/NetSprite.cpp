/*
 * Sets the sprite's size at once and its picture whenever the shared cache calls back, unless the
 * sprite has gone.
 */
#include "app/publicdata/NetSprite.h"

#include "app/publicdata/NetSpriteData.h"

namespace glim {

NetSprite::NetSprite(const std::string& url, Size psize) {
    setSize(psize);
    netSpriteData().fetch(url, *this, [this](const std::shared_ptr<const Texture>& texture) {
        setImage(Image::whole(texture));
    });
}

}  // namespace glim
