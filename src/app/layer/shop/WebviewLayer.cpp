/*
 * Opens an outside web page in a window, with an address that carries the player's details and a
 * signature over them. The constructor gives the native web view the address from signedAddress
 * and shows the player only the part before the query. AdButton stands apart and runs the callback
 * it is given.
 */
#include "app/layer/shop/WebviewLayer.h"

#include <fmt/format.h>

#include "app/layer/common/CoinUI.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/ServerSynData.h"
#include "app/publicdata/util/DeviceServices.h"
#include "platform/native/NativeBridge.h"
#include "platform/storage/Crypto.h"

namespace glim {

WebviewLayer::WebviewLayer() : Window("window_bow") {
    layout().onTap("close_btn", [this] { removeFromParent(); });
    nativeBridge().addWebView({820, 540}, layout().node("webviewlayer"));
    nativeBridge().loadLuaURL(signedAddress());
    // Without a '?' find returns npos, and substr then keeps the whole address.
    layout()
        .label("address_label")
        .setText(config().reqWebViewURL.substr(0, config().reqWebViewURL.find('?')));
}

std::string WebviewLayer::signedAddress() {
    const UserInfo& user = gameData().getUserInfo();
    const bool bound = !user.facebookId.empty();
    // The order matters, because the signature covers the values joined in this order. An unbound
    // player still sends all five keys, with name and picture empty.
    const std::pair<const char*, std::string> query[] = {{"uid", std::to_string(user.uid)},
                                                         {"upk", serverSynData().syndata().pkId},
                                                         {"fbId", user.facebookId},
                                                         {"name", bound ? user.facebookName : ""},
                                                         {"picture", bound ? user.facebookPic : ""}};
    std::string address = config().reqWebViewURL;
    std::string signedText;
    for (const auto& [key, value] : query) {
        address += fmt::format("{}={}&", key, DeviceServices::encodeURI(value));
        // The raw value is signed, while the address carries the encoded one.
        signedText += value;
    }
    return address + "signature=" + md5(signedText + config().reqWebViewKey);
}

AdButton::AdButton(const std::function<void()>& callback) : Layout("but_shop") {
    setAnchor({0.5, 0.5});
    if (callback) onTap("shop_btn", callback);
    shimmerNowAndThen(*this, "default", {.first = 1s, .shortest = 0.7s, .longest = 0.7s});
}

}  // namespace glim
