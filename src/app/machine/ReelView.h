// The reels as a descriptor asks for them, with the short-lived things that a spin lays over them.
#pragma once

#include <span>

#include "app/machine/Theme.h"
#include "app/machine/TitleSigns.h"
#include "platform/ui/Layout.h"

namespace glim {

class LineNumPad;

// Things that go together.
class NodeGroup {
public:
    template <class T>
    T& add(T& node) {
        std::erase_if(nodes_, [](const Handle<Node>& old) { return !old; });
        nodes_.emplace_back(node);
        return node;
    }

    void dismissAll() {
        for (const auto& node : std::exchange(nodes_, {})) dismiss(node);
    }

private:
    std::vector<Handle<Node>> nodes_;
};

// Starts an animation at its offset from `point`.
Armature& play(const Animation& animation, Node& parent, Vec2 point, int depth = SlotZorder::effectDepth);

// A line pad beside the reels, for a machine that moves or hides it; the descriptor's are built with the
// reels.
LineNumPad& addPad(Node& machine, const LinePad& style);

// Builds the scenery, the line pads and the reels on `machine`; the title signs that make way for pop-ups
// join `signs`.
SlotReelWidget& buildReels(Node& machine, const Theme& theme, TitleSigns& signs);

// The middle of the whole symbol that covers a cell, moved to its column's anchor, where what is laid over it
// stands; that of a tall one may lie outside the window.
Vec2 symbolCenter(const SlotReelWidget& reels, Cell cell);

// One of these cells for each symbol that covers any of them.
std::vector<Cell> onePerSymbol(const SlotReelWidget& reels, std::span<const Cell> cells);

}  // namespace glim
