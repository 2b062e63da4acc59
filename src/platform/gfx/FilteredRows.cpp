/*
 * Follows each placement over frames to decide whose filtered pixels to keep. A new one gets
 * nothing to fill, the next frame's first find hands out its buffer, and the frame after finds it
 * complete. This needs nextFrame once between frames.
 */
#include "platform/gfx/FilteredRows.h"

#include <bit>

namespace glim {

std::size_t FilteredRows::Hash::operator()(const Placement& placement) const {
    std::size_t hash = std::hash<const void*>()(placement.texture);
    for (const double number : placement.numbers)
        hash = hash * 1'000'003 ^ std::bit_cast<std::uint64_t>(number);
    return hash;
}

FilteredRows::Kept FilteredRows::find(const std::shared_ptr<const Texture>& texture,
                                      const Placement& placement) {
    const auto [at, isNew] = entries_.try_emplace(placement);
    Entry& entry = at->second;
    if (isNew) {
        entry.texture = texture;
        return {};
    }
    if (entry.complete) {
        entry.used = true;
        return {&entry.pixels, true};
    }
    // Drawn once already in this frame, which is no sign that it stands still.
    if (entry.used) return {};
    entry.used = true;
    return {&entry.pixels, false};
}

void FilteredRows::nextFrame() {
    // Dropped before the flags are cleared below, or every entry would go.
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [placement, entry] : entries_) {
        // A buffer left empty does not count as complete, so it is offered again.
        entry.complete = !entry.pixels.empty();
        entry.used = false;
    }
}

}  // namespace glim
