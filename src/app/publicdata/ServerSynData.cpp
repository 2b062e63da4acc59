/*
 * Builds the login record from the stored player, the device and the configuration, and later adds
 * the player key from the reply.
 */
#include "app/publicdata/ServerSynData.h"

#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"

namespace glim {

const ServerSynData::Record& ServerSynData::getSynData() {
    const UserInfo& user = gameData().getUserInfo();
    // Leaving out pkId here clears the key of the previous login.
    syndata_ = {.fbId = user.facebookId,
                .fbName = user.facebookName,
                .deviceId = getDeviceId_().value_or(""),
                .platform = config().Global_Platform};
    return syndata_;
}

void ServerSynData::setUserId(const std::string& pkId) {
    syndata_.pkId = pkId;
    gameData().updateUserId(pkId);
}

}  // namespace glim
