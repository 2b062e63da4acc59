/*
 * Sends both buttons through close, each with its own callback.
 */
#include "app/layer/common/Common_Tip.h"

namespace glim {

Common_Tip::Common_Tip() : Window("window_common") {
    layout().onTap("ok_btn", [this] { close(confirmCallback_); });
    layout().onTap("close_btn", [this] { close(cancleCallback_); });
}

Common_Tip::Common_Tip(std::string caption, std::string content) : Common_Tip() {
    setCaption(std::move(caption));
    setContent(std::move(content));
}

void Common_Tip::close(const Callback<>& call) {
    // The callback is a member of this dialog, so it has to run before the removal.
    call();
    removeFromParent();
}

}  // namespace glim
