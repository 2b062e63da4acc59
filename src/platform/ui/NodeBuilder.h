// Makes nodes from their description in a layout or animation file. Both functions throw JsonError.
#pragma once

#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

namespace glim {

// A node of the described type, not yet placed and without its children.
std::unique_ptr<Node> makeNode(const Json& description);

// Applies what every type has in common: name, size, place and look.
void placeNode(Node& node, const Json& description, Size parentSize);

}  // namespace glim
