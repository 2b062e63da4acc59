/*
 * Takes store purchases to the game server, which answers with the new coins. A purchase arrives
 * as text from the native side, either after chargeCoin() or through the two signals that the
 * constructor listens to. Both ways end in verify(), which reads the text, builds the form for the
 * platform and posts it through chargeOrder_.
 */
#include "app/publicdata/util/Purchases.h"

#include "app/publicdata/GameData.h"
#include "app/publicdata/util/NativeSide.h"
#include "platform/core/Log.h"

namespace glim {
namespace {

// The store's record and its signature are passed on untouched. The player's id comes from the
// game data when the form is built, not from the purchase.
Json androidForm(const Json& purchase) {
    return Json::object({{"pkId", gameData().getUserInfo().pkid},
                         {"originalJson", purchase["originalJson"]},
                         {"signature", purchase["signature"]},
                         {"itemType", purchase["itemType"]}});
}

Json androidUnfinishedForm(const Json& purchase) {
    Json form = androidForm(purchase);
    for (const char* field : {"productId", "orderId", "token"}) form.set(field, purchase[field]);
    return form;
}

// The same servlet takes this form, but under other keys: the receipt goes as "verifyData", and
// "chargeType" marks the order.
Json iosForm(const Json& purchase) {
    return Json::object({{"pkId", gameData().getUserInfo().pkid},
                         {"verifyData", purchase["receipt"]},
                         {"productId", purchase["productId"]},
                         {"chargeType", "ios"}});
}

// Takes the native side's text of a purchase to the server.
void verify(Servlet& servlet, Json (*form)(const Json&), const std::string& text,
            const Servlet::Listener& listener) {
    // A failed call and an unreadable text both become a null Json, so the one test below covers
    // them along with JSON that is no object.
    const Json purchase = nativeJson(text).value_or(Json());
    if (purchase.isObject()) return servlet.post(form(purchase), listener);
    // A failed or cancelled purchase is an ordinary end and is not logged. In both cases the
    // listener still hears nothing, so that a waiting caller gets its answer.
    if (text != nativeFailure) log::warn("the store's record of a purchase cannot be read");
    listener(std::nullopt);
}

}  // namespace

Purchases::Purchases() {
    // These listeners cover purchases reported without a chargeCoin() call. No screen waits for
    // them, so the servlet is given an empty listener.
    nativeBridge().checkConSumeCharge.listen(chargeOrder_, [this](const std::string& text) {
        verify(chargeOrder_, androidUnfinishedForm, text, {});
    });
    nativeBridge().checkConSumeChargeIOS.listen(
        chargeOrder_, [this](const std::string& text) { verify(chargeOrder_, iosForm, text, {}); });
}

void Purchases::chargeCoin(const std::string& productId, const Owner& owner, Answer<ChargeReply> answer) {
    const Servlet::Listener listener = ChargeReply::listener(owner, std::move(answer));
    // Tied to chargeOrder_ and not to owner: if the screen closes while the store is open, the
    // purchase must still reach the server. Only the answer inside listener belongs to owner.
    const NativeCallback bought(chargeOrder_, [this, listener](const std::string& text) {
        verify(chargeOrder_, nativeBridge().platform() == Platform::ios ? iosForm : androidForm, text,
               listener);
    });
    const std::string& pkId = gameData().getUserInfo().pkid;
    nativeBridge().call(
        {GooglePayUtil, "buyProduct", "(Ljava/lang/String;Ljava/lang/String;I)V", {productId, pkId, bought}},
        {"buyProduct", {{"listener", bought}, {"product_id", productId}, {"upkId", pkId}}});
}

void Purchases::queryUnFinshed() {
    // Does nothing on the other platforms.
    if (nativeBridge().platform() == Platform::android)
        nativeBridge().callAndroid({GooglePayUtil, "queryUnFinshed", "()V"});
}

}  // namespace glim
