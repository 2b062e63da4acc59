#include "platform/gfx/FilteredRows.h"

#include <bit>

namespace glim {

std::size_t FilteredRows::Hash::operator()(const Placement& placement) const {
    std::size_t hash = std::hash<const void*>()(placement.texture);
    for (const double number : placement.numbers)
        hash = hash * 1'000'003 ^ std::bit_cast<std::uint64_t>(number);
    return hash;
}

const std::vector<Pixel>* FilteredRows::find(const std::shared_ptr<const Texture>& texture,
                                             const Placement& placement) {
    filling_ = nullptr;
    const auto [at, isNew] = entries_.try_emplace(placement);
    Entry& entry = at->second;
    if (isNew) {
        entry.texture = texture;
        return nullptr;
    }
    if (entry.complete) {
        entry.used = true;
        return &entry.pixels;
    }
    // Drawn once already in this frame, which is no sign that it stands still.
    if (entry.used) return nullptr;
    entry.used = true;
    filling_ = &entry;
    return nullptr;
}

void FilteredRows::keep(std::span<const Pixel> row) {
    if (filling_) filling_->pixels.insert(filling_->pixels.end(), row.begin(), row.end());
}

void FilteredRows::nextFrame() {
    filling_ = nullptr;
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [placement, entry] : entries_) {
        entry.complete = !entry.pixels.empty();
        entry.used = false;
    }
}

}  // namespace glim
