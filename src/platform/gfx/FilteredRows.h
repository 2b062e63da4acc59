// The filtered pixels of pictures that were drawn at the same placement in the frame before. A glow, a frame
// or a title that stands still is filtered once, and then only laid on, frame after frame.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Painter.h"

namespace glim {

class FilteredRows {
public:
    // Where a picture lands, and how much of it shows: the same one gives the same rows.
    struct Placement {
        Placement(const Texture* texture, const Rect& region, const Transform& place, const Rect& clip)
            : texture(texture), numbers{region.origin.x,    region.origin.y, region.size.width,
                                        region.size.height, place.xAxis.x,   place.xAxis.y,
                                        place.yAxis.x,      place.yAxis.y,   place.origin.x,
                                        place.origin.y,     clip.origin.x,   clip.origin.y,
                                        clip.size.width,    clip.size.height} {}

        const Texture* texture;
        std::array<double, 14> numbers;

        bool operator==(const Placement&) const = default;
    };

    // A placement's pixels: all of them when kept from the frame before. A placement that was drawn in the
    // frame before but not kept is kept from now on: then `pixels` is to be sized and filled, its rows one
    // after the other.
    struct Kept {
        std::vector<Pixel>* pixels = nullptr;
        bool complete = false;
    };
    Kept find(const std::shared_ptr<const Texture>& texture, const Placement& placement);

    // Forgets what the frame before used and this one did not.
    void nextFrame();

private:
    struct Hash {
        std::size_t operator()(const Placement& placement) const;
    };
    struct Entry {
        std::shared_ptr<const Texture> texture;  // so that its address names no other picture meanwhile
        std::vector<Pixel> pixels;
        bool complete = false;
        bool used = true;
    };

    std::unordered_map<Placement, Entry, Hash> entries_;
};

}  // namespace glim
