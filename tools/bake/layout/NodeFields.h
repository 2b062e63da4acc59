// Turns the words and keys of one node statement into the fields that the game reads.
#pragma once

#include "tools/bake/base/Length.h"
#include "tools/bake/base/Planner.h"
#include "tools/bake/layout/JsonText.h"

namespace bake {

struct NodeFields {
    std::string name;
    bool hidden = false;
    json::Object others;
};

/// Also plans the picture that the node draws in place, if it does. `shift` is added to its position.
NodeFields readNode(const Statement& node, Pair shift, const Planner& planner);

bool isNode(const std::string& kind);

}  // namespace bake
