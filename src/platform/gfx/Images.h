// Pictures by name: the frames of the open sheets first, then files on the search path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Current.h"
#include "platform/gfx/Texture.h"

namespace glim {

// Makes the frames of a sheet known by their names for as long as it lives.
class SpriteSheet {
public:
    explicit SpriteSheet(std::string_view plist);
    ~SpriteSheet();
    SpriteSheet(const SpriteSheet&) = delete;

private:
    friend class Images;
    std::map<std::string, Image, std::less<>> frames_;
};

class Images : public Current<Images> {
public:
    // An empty image, and a report, when there is no such picture. The empty name is nothing, unreported.
    Image get(std::string_view name);
    // As `get`, but a file that is not held yet is not kept either: it lives as long as what shows it. For a
    // picture that is shown once in a long while, such as another theme's cover on a notice.
    Image getUnkept(std::string_view name);

    // Frees the textures that nothing shows.
    void releaseUnused();
    // How many picture files it holds.
    std::size_t held() const { return textures_.size(); }

private:
    friend class SpriteSheet;
    Image find(std::string_view name, bool keep);

    std::vector<const SpriteSheet*> sheets_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;  // by full path
};

inline Images& images() {
    return Images::current();
}

}  // namespace glim
