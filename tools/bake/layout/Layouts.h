// The `layout` and `animation` statements: a tree of nodes and its timelines.
#pragma once

#include "tools/bake/base/Planner.h"

namespace bake {

void planLayout(const Statement& statement, const Planner& planner);
void planAnimation(const Statement& statement, const Planner& planner);

}  // namespace bake
