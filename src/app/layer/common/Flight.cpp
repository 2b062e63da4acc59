/*
 * Builds one sprite and the tween that carries it.
 */
#include "app/layer/common/Flight.h"

namespace glim {

void fly(Node& parent, int depth, std::string_view image, const Flight& flight, Seconds delay) {
    // Hidden during the delay, so that waiting coins do not pile up at the start.
    Node& sprite = parent.addChild<Sprite>(depth, image, flight.from).setVisible(false);
    sprite.tween()
        .wait(delay)
        .show()
        .bezierTo(flight.control1, flight.control2, flight.to, 1s)
        .with()
        .rotateBy(360, 1s)
        .remove();
}

}  // namespace glim
