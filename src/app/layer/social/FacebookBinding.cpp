/*
 * Links a player in two steps: the Facebook login, then a request to the game server whose reply
 * updates the player record and runs onBound.
 */
#include "app/layer/social/FacebookBinding.h"

#include "app/publicdata/GameData.h"
#include "app/publicdata/NetManager.h"
#include "platform/core/Log.h"

namespace glim {

BindReply BindReply::parse(const Json& param) {
    return {param["fbId"].text(""), param["coin"].int64(), param["fbCoin"].int64(0)};
}

void bindFacebook(const Owner& owner, std::function<void(const BindReply&)> onBound,
                  std::function<void(const FbUser&)> onLogin) {
    Facebook::loginFacebook(owner, [&owner, onBound, onLogin](const std::optional<FbUser>& user) {
        if (!user) return log::info("facebook login failed");
        // Registered before the request below, so the reply finds its listener. It keeps its own
        // copy of user for the name and picture, which BindReply lacks.
        netManager().registerMsg<BindReply>(
            GameConst::BindFaceBook, owner, [user, onBound](const BindReply& reply) {
                gameData().updateFacekBookId(reply.fbId, user->name, user->picture);
                onBound(reply);
            });
        netManager().updateServerFacebookId(user->id, Facebook::queryFbToken(), user->name);
        if (onLogin) onLogin(*user);
    });
}

}  // namespace glim
