/*
 * Wires the dialog's two buttons.
 */
#include "app/layer/common/Network_Offline.h"

namespace glim {

Network_Offline::Network_Offline(std::function<void()> refreshcall) : Window("window_network_off") {
    layout().onTap("refresh", [this, refreshcall] {
        // This function is held by the button's own handler, so it runs before the removal.
        refreshcall();
        removeFromParent();
    });
    layout().onTap("close_btn", [this] { removeFromParent(); });
}

}  // namespace glim
