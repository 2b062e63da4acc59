/*
 * Picks the cells whose stars light up, and turns their number into experience for the reply.
 */
#include "server/slots/Stars.h"

namespace practice {

void lightStars(Spin& spin, const Odds& counts, Random& random) {
    spin.stars = spin.board.cells();
    random.shuffle(spin.stars);
    // Cutting a shuffled list keeps the cells distinct; the count drawn must not exceed the
    // board's cells.
    spin.stars.resize(counts.draw(random));
}

void announceStars(const Spin& spin, Reply& reply) {
    if (spin.stars.empty()) return;
    // Three stars bring 300.
    reply.exp = expPerStar * std::ssize(spin.stars);
    reply.fields.set("addExp", reply.exp).set("expDhWildPos", describe(spin.stars));
}

}  // namespace practice
