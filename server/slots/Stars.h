// Stars that light up on some of a paid spin's cells, each bringing experience.
#pragma once

#include "server/slots/Odds.h"
#include "server/slots/Reply.h"
#include "server/slots/Round.h"

namespace practice {

constexpr int expPerStar = 100;

/// As many stars as `counts` draws, on cells chosen at random.
void lightStars(Spin& spin, const Odds& counts, Random& random);
/// Their fields, `addExp` and `expDhWildPos`, and the experience that they bring.
void announceStars(const Spin& spin, Reply& reply);

}  // namespace practice
