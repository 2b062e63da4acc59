// The pixels of drawings that were drawn just as in the frame before: a glow, a frame or a title that stands
// still is filtered once, and a win line's colours are looked up once; then they are only laid on, frame
// after frame. A frame is painted in bands, so each band keeps its own rows, one after the other.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gfx/Painter.h"

namespace glim {

// What was kept for a drawing: all of its rows when kept from the frame before. A drawing that was drawn in
// the frame before but not kept is kept from now on: then each band's rows are to be added, but only by a
// band that painted it in the frame before too. A scene seen for the first time, painted whole, would
// otherwise keep every picture at once, and that frame would be the slowest of all; a band painted again
// and again keeps them from its second frame on.
struct Kept {
    std::vector<std::vector<Pixel>>* bands = nullptr;
    std::vector<std::uint32_t>* painted = nullptr;  // the frame in which each band last painted it
    std::uint32_t frame = 0;
    bool complete = false;
};

// `Key` says what a drawing is and where it lands: the same key gives the same rows.
template <class Key>
class KeptRows {
public:
    Kept find(Key key, std::size_t bands) {
        const auto [at, isNew] = entries_.try_emplace(std::move(key));
        Entry& entry = at->second;
        if (isNew) return {};
        if (entry.complete && entry.bands.size() == bands) {
            entry.used = true;
            return {&entry.bands, &entry.painted, frame_, true};
        }
        // Drawn once already in this frame, which is no sign that it stands still.
        if (std::exchange(entry.used, true)) return {};
        entry.complete = false;
        entry.bands.assign(bands, {});
        entry.painted.assign(bands, 0);
        return {&entry.bands, &entry.painted, frame_, false};
    }

    // Forgets what the frame before drew and this one did not.
    void nextFrame() {
        std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
        for (auto& [key, entry] : entries_) {
            entry.complete = !entry.bands.empty();
            entry.used = false;
        }
        ++frame_;
    }

private:
    struct Entry {
        std::vector<std::vector<Pixel>> bands;
        std::vector<std::uint32_t> painted;
        bool complete = false;
        bool used = true;
    };

    std::unordered_map<Key, Entry, typename Key::Hash> entries_;
    std::uint32_t frame_ = 1;
};

// A picture: where it lands, and how much of it shows.
struct Placement {
    Placement(std::shared_ptr<const Texture> texture, const Rect& region, const Transform& place,
              const Rect& clip);

    std::shared_ptr<const Texture> texture;  // so that its address names no other picture meanwhile
    std::array<double, 14> numbers;

    bool operator==(const Placement&) const = default;
    struct Hash {
        std::size_t operator()(const Placement& placement) const;
    };
};

// A line: its points and sides, its colours and its clip.
struct LinePlacement {
    LinePlacement(std::span<const Vec2> points, std::span<const Vec2> sides, std::span<const ColorStop> stops,
                  const Rect& clip);

    std::vector<double> numbers;
    std::vector<Pixel> colors;

    bool operator==(const LinePlacement&) const = default;
    struct Hash {
        std::size_t operator()(const LinePlacement& line) const;
    };
};

}  // namespace glim
