/*
 * Polls the socket under the cover and asks for the login once it is connected; the answer decides
 * between the lobby and, after a further request for the hall, the machine scene. The bar marks
 * the stages: 95 when the login is sent, 98 when it is answered, 99 when the hall is. A closed
 * connection starts the polling again, which leads to a new login request.
 */
#include "app/scenes/LoginScene.h"

#include "app/layer/common/Common_Tip.h"
#include "app/layer/common/Modules.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/SocketTcp_class.h"
#include "app/publicdata/util/UtilTool.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr int newPlayerTheme = 1003;
constexpr int lastWaitingPercent = 93;

}  // namespace

LoginScene::LoginScene()
    : loadlayer_(addChild<Cover_LoadingLayer>(0)),
      login_(
          *this, GameConst::MSGID_LOGIN, [] { netManager().requestLogin(); },
          [this](const Json& login) { goLevelScene(login); }) {
    loadlayer_.setLoadingPercent(50);
    // A request that is lost with its connection is never answered, so the login starts again.
    netManager().registerMsg(GameConst::MSGID_TCP_CLOSED, *this, [this] { awaitConnection(); });
    awaitConnection();
    store().set(GotoLevelFromWhereKey, 0);
    store().flush();
}

void LoginScene::awaitConnection() {
    poll_.cancel();
    poll_ = every(0.1s, [this] { pollConnection(); });
}

void LoginScene::pollConnection() {
    if (scnet().socket.isConnected()) {
        poll_.cancel();
        loadlayer_.setLoadingPercent(95);
        login_.ask();
    } else if (loadlayer_.loadingPercent() < lastWaitingPercent) {
        // From 50, the bar needs 43 polls to reach 93, so the alert comes after about 4.4 s. When
        // a connection is lost later, the bar is already past 93 and the next failed poll alerts,
        // unless this scene has done so before.
        loadlayer_.setLoadingPercent(loadlayer_.loadingPercent() + 1);
    } else if (!alerted_) {
        alerted_ = true;
        addChild<Common_Tip>(1, "ALERT!", "Please check you network!");
    }
}

void LoginScene::goLevelScene(const Json& login) {
    const std::int64_t uid = login["uid"].int64(0);
    utilTool().queryUnFinshed();
    gameData().recordUid(uid);
    loadlayer_.setLoadingPercent(98);
    if (login["newPlayer"] != 1) return enterScene("LevelScene");

    // Built here because constructing it starts listening for the hall; a second login answer
    // replaces it.
    hall_.emplace(
        *this, GameConst::MSGID_INHALL, [] { netManager().requestEnterHall(); },
        [this](const Json& hall) { resetUserData(hall); });
    hall_->ask();
}

void LoginScene::resetUserData(const Json& hall) {
    gameData().setMapInfo(hall["mapInfo"].map(MapInfo::parse));
    loadlayer_.setLoadingPercent(99);
    store().set(EnterGameTimesKey, 1);
    // enterScene is not told the theme, so it must be in the store before the scene changes.
    store().set(CurLevelKey, newPlayerTheme);
    store().flush();
    enterScene("MainScene");
}

}  // namespace glim
