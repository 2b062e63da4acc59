/*
 * Hides the signs at once for a window and starts a single per-frame watch, which forgets the
 * windows that have gone and shows the signs when none is left.
 */
#include "app/machine/TitleSigns.h"

namespace glim {

void TitleSigns::makeWayFor(Node& window) {
    if (signs_.empty()) return;
    windows_.emplace_back(window);
    show(false);
    if (watch_.active()) return;
    watch_ = eachFrame([this](Seconds) {
        std::erase_if(windows_, [](const Handle<Node>& up) { return !up; });
        if (!windows_.empty()) return;
        show(true);
        watch_.cancel();
    });
}

void TitleSigns::show(bool shown) {
    for (const Handle<Node>& sign : signs_)
        if (sign) sign->setVisible(shown);
}

}  // namespace glim
