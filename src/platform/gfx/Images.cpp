/*
 * Resolves picture names to images. A sheet reads its plist into named frames that share one page
 * texture, and enters itself in the list that lookups search before files. Files are loaded
 * through the search path and held by full path, so names that lead to the same file share a
 * texture.
 */
#include "platform/gfx/Images.h"

#include <cstdio>
#include <pugixml.hpp>

#include "platform/core/Faults.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    for (const auto entry : dict.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

}  // namespace

SpriteSheet::SpriteSheet(std::string_view plist) {
    const Image page = images().get(std::filesystem::path(plist).replace_extension(".png").string());
    pugi::xml_document document;
    document.load_string(searchPath().read(plist).value_or("").c_str());

    for (const auto key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
        int x = 0, y = 0, width = 0, height = 0;
        const char* box = valueOf(key.next_sibling(), "frame").child_value();
        // A frame counts only if all four numbers are read, as in {{2,2},{64,32}}; others are
        // skipped.
        if (std::sscanf(box, "{{%5d,%5d},{%5d,%5d}}", &x, &y, &width, &height) != 4) continue;
        frames_[key.child_value()] = {page.texture, {{x, y}, {width, height}}, key.child_value()};
    }
    if (frames_.empty()) reportMissing(plist);
    images().sheets_.push_back(this);
}

SpriteSheet::~SpriteSheet() {
    // A sheet may outlive Images, and then there is no list to leave.
    if (Images::exists()) std::erase(images().sheets_, this);
}

Image Images::get(std::string_view name) {
    return find(name, true);
}

Image Images::getUnkept(std::string_view name) {
    return find(name, false);
}

Image Images::find(std::string_view name, bool keep) {
    if (name.empty()) return {};
    // Searched backwards, so the sheet opened last wins when two have a frame of the same name.
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        if (const auto frame = (*sheet)->frames_.find(name); frame != (*sheet)->frames_.end())
            return frame->second;
    }

    std::shared_ptr<Texture> texture;
    if (const auto path = searchPath().find(name)) {
        if (const auto held = textures_.find(path->native()); held != textures_.end()) {
            texture = held->second;
        } else {
            texture = Texture::beginLoading(*path);
            if (keep) textures_[path->native()] = texture;
        }
    }
    if (!texture) reportMissing(name);
    return Image::whole(std::move(texture), std::string(name));
}

void Images::releaseUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace glim
