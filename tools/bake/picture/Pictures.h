// The statements that make image files: pictures, sprite sheets, digit atlases and bitmap fonts.
#pragma once

#include "tools/bake/base/Planner.h"

namespace bake {

void planPicture(const Statement& statement, const Planner& planner);
void planSheet(const Statement& statement, const Planner& planner);
void planDigits(const Statement& statement, const Planner& planner);
void planFont(const Statement& statement, const Planner& planner);

}  // namespace bake
