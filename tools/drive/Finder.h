// Looks at the running scene the way a player does: only what is shown counts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace glim::drive {

// Without its namespaces.
std::string className(const Node& node);

// In drawing order, more or less: the last is on top.
std::vector<Node*> shownNodes();

// NAME is a node's name, its control name or its class. Of several, the topmost that a finger can reach,
// else the topmost. Null when none is shown.
Node* find(std::string_view name);

// The topmost shown node of a class, or null.
template <class T>
T* find() {
    T* found = nullptr;
    for (Node* node : shownNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found = match;
    }
    return found;
}

// The nodes that would claim a touch there, topmost first, down to the first that swallows it.
std::vector<Node*> reachedAt(Vec2 point);

// A touch on its middle would be offered to it.
bool reachable(const Node& node);

}  // namespace glim::drive
