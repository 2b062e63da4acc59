#include "server/services/Login.h"

namespace practice {
namespace {

constexpr Coins bindingBonus = 20'000;

}  // namespace

Login::Login(World& world) : world_(world) {
    world.router.on(
        {Model::general, 1, "login"}, [this](const Request& request) { return login(request.player); },
        [this](const Json& param) -> Account& { return identify(param); });
    world.router.on({Model::general, 3, "BindFaceBook"},
                    [this](const Request& request) { return bindFacebook(request); });
}

Account& Login::identify(const Json& param) {
    const std::string deviceId = param["deviceId"].text("");
    const std::string facebookId = param["fbId"].text("");
    if (deviceId.empty()) throw Refusal{Status::noDeviceId};

    Account* own = world_.accounts.byDevice(deviceId);
    if (!own) return world_.accounts.create(deviceId);

    // A login carries no token, so its Facebook id counts only if this device has shown one for it.
    Account* bound = world_.accounts.byFacebookId(facebookId);
    const bool proven = own->state["login"]["provenFacebookId"].text("") == facebookId;
    return bound && proven ? *bound : *own;
}

Json Login::login(Account& player) {
    Json& state = player.state["login"];
    const bool isNew = !state["seen"].boolean(false);
    state.set("seen", true);
    world_.currentPlayer = &player;
    return Json::object({{"pkId", player.key}, {"uid", player.uid}, {"newPlayer", isNew ? 1 : 0}});
}

Json Login::bindFacebook(const Request& request) {
    Account& player = request.player;
    const std::string facebookId = request.param["fbId"].text();
    const std::string name = request.param["fbName"].text(player.name);
    checkAccessToken(request.param);
    if (facebookId.empty()) throw Refusal{Status::paramError};

    const Account* owner = world_.accounts.byFacebookId(facebookId);
    if (owner && owner != &player) {
        if (Account* device = world_.accounts.byDevice(request.param["deviceId"].text(""))) {
            device->state["login"].set("provenFacebookId", facebookId);
            world_.accounts.save(*device);
        }
        throw Refusal{Status::alreadyBound};
    }

    const Coins bonus = player.facebookId.empty() ? bindingBonus : 0;
    player.facebookId = facebookId;
    player.name = name;
    player.coins += bonus;
    return Json::object({{"fbId", facebookId}, {"coin", player.coins}, {"fbCoin", bonus}});
}

void checkAccessToken(const Json& param) {
    if (param["access_token"].text("").empty()) throw Refusal{Status::paramError};
}

}  // namespace practice
