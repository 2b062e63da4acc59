/*
 * Turns calls of the game into JSON messages and hands each incoming message to at most one
 * listener. Requests pass through request(), which adds the player key, and sendMsg(), which
 * writes to the shared connection. Nothing waits for a reply: whatever scnet() raises reaches
 * receiveMsg(), which looks its id up in listenerList_. The player key comes from login_, so a
 * login and its reply have to come before the requests that need a key.
 */
#include "app/publicdata/NetManager.h"

#include "app/publicdata/Config.h"
#include "app/publicdata/Messages.h"
#include "app/publicdata/SocketTcp_class.h"
#include "platform/core/Log.h"

namespace glim {

using namespace GameConst;

NetManager::NetManager(ServerSynData::DeviceId getDeviceId) : login_(std::move(getDeviceId)) {
    // Listening starts before connect(), so that no reply or change of the connection goes
    // unheard.
    scnet().onMessage.listen(*this, std::bind_front(&NetManager::receiveMsg, this));
    scnet().connect(config().Global_Host, config().Net_Port, true);
}

void NetManager::registerMsg(std::string_view msgid, const Owner& owner,
                             std::function<void(const Json&)> listener) {
    auto& listeners = listenerList_[std::string(msgid)];
    // Besides dead registrations this drops the owner's earlier one, so registering twice replaces
    // the listener and moves it to the end, where it is the one that hears.
    std::erase_if(listeners, [&](const Listener& old) { return !old.hear || old.owner == owner.life(); });
    // The id is copied because the view need not outlive this call, while the listener does.
    const auto hear = [id = std::string(msgid), listener = std::move(listener)](const Json& data) {
        readReply(id, [&] { listener(data); });
    };
    listeners.push_back({owner.life(), {owner, hear}});
}

void NetManager::registerMsg(std::string_view msgid, const Owner& owner, std::function<void()> listener) {
    registerMsg(msgid, owner, [listener = std::move(listener)](const Json&) { listener(); });
}

void NetManager::removeRegister(std::string_view msgid) {
    // This also removes the older registrations that would otherwise have heard again.
    listenerList_.erase(std::string(msgid));
}

void NetManager::receiveMsg(std::string_view msgid, const Json& data) {
    const auto found = listenerList_.find(msgid);
    if (found == listenerList_.end()) return;
    auto& listeners = found->second;
    // With the dead ones gone, back() is the latest living registration: if A and then B
    // registered and B has gone, A hears.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.hear; });
    if (!listeners.empty()) listeners.back().hear(data);
}

void NetManager::sendMsg(const Json& request) {
    log::info("sending {}", forLog(request));
    scnet().onSendMsg(request.dump());
}

void NetManager::request(const char* msgid, Model model, int act, std::initializer_list<Json::Member> fields,
                         std::optional<int> mapId) {
    Json param = Json::object(fields);
    // The key goes inside `param`, the map beside it. A paid spin on map 7 with bet 500, askNum 0
    // and reqNum 41 becomes model 3, act 2, mapId 7 and a param of betNum, askNum, reqNum and
    // pkId.
    param.set("pkId", login_.syndata().pkId);
    sendMsg(Json::object({{"model", static_cast<int>(model)},
                          {"act", act},
                          {"mapId", mapId},
                          {"param", param},
                          {"msgid", msgid}}));
}

void NetManager::requestLogin() {
    // This must come before request(): it rebuilds the record without a player key, so the login
    // itself goes out with an empty pkId.
    const ServerSynData::Record& record = login_.getSynData();
    request(MSGID_LOGIN, Model::general, 1,
            {{"fbId", record.fbId},
             {"fbName", record.fbName},
             {"deviceId", record.deviceId},
             {"platform", record.platform}});
}

void NetManager::requestEnterHall(const std::optional<std::string>& picurl) {
    request(MSGID_INHALL, Model::lobby, 1, {{"picture", picurl}});
}

void NetManager::requestFreeBonus() {
    request(MSGID_HALL_FREEBONUS, Model::lobby, 2);
}

void NetManager::requestShopInfo() {
    request(Shop_Info, Model::general, 2);
}

void NetManager::requestVipInfo() {
    request(MSGID_VipInfo, Model::general, 18);
}

void NetManager::updateServerFacebookId(const std::string& fbid, const std::optional<std::string>& token,
                                        const std::optional<std::string>& name) {
    // The device id is the one that the last login recorded, and is empty before the first. The
    // record itself does not take the new Facebook id here.
    request(
        BindFaceBook, Model::general, 3,
        {{"fbId", fbid}, {"fbName", name}, {"deviceId", login_.syndata().deviceId}, {"access_token", token}});
}

void NetManager::informServerShareFBOk() {
    request(ShareFBSucceed, Model::general, 4, {{"deviceId", login_.syndata().deviceId}});
}

void NetManager::recordRateApp() {
    // A reply with this act is the one that noteRating() does not take as news of a reward.
    request(MSGID_RecordRateApp, Model::general, 12);
}

void NetManager::getRateAppReward() {
    request(MSGID_GetRateRecord, Model::general, 13);
}

// The two round numbers are copied unchanged, because a refusal or a reply is matched to its
// request by them.
void NetManager::requestOfRound(const char* msgid, Model model, int act, int mapid, std::int64_t betnum,
                                RoundRequest which) {
    request(msgid, model, act, {{"betNum", betnum}, {"askNum", which.askNum}, {"reqNum", which.reqNum}},
            mapid);
}

void NetManager::requestEnterSlot(int mapid) {
    // The empty field list only makes room for the map; `param` still carries the player key.
    request(MSGID_INSLOT, Model::machine, 1, {}, mapid);
}

void NetManager::requestSpin(int mapid, std::int64_t betnum, int actid, RoundRequest which) {
    requestOfRound(MSGID_SPIN, Model::machine, actid, mapid, betnum, which);
}

void NetManager::requestSpinBonus(int mapid, std::int64_t betnum, int actid, RoundRequest which) {
    requestOfRound(MSGID_SPIN_BONUS, Model::machine, actid, mapid, betnum, which);
}

void NetManager::requestRankList() {
    request(MSGID_QuerryRankList, Model::general, 5);
}

void NetManager::requestInbox() {
    request(MSGID_QuerryRankAward, Model::general, 7);
}

void NetManager::receiveInboxCoin(const std::vector<Json>& gpks) {
    request(MSGID_CollectRankAward, Model::general, 8, {{"gpks", gpks}});
}

void NetManager::requestRankHistory() {
    request(MSGID_QuerryRankHistory, Model::general, 9);
}

void NetManager::querryAllPrizes(int themeId) {
    // Here the theme is a field of `param`, and the outer mapId stays unset, unlike in the
    // requests of a machine.
    request(MSGID_RankAllPrizes, Model::general, 10, {{"mapId", themeId}});
}

void NetManager::querryTop3Prizes(int themeId) {
    request(MSGID_QuerryTop3, Model::general, 11, {{"mapId", themeId}});
}

void NetManager::collectGamblerTicket() {
    request(MSGID_ColletTicket, Model::general, 14);
}

void NetManager::requestGamblerInfo() {
    request(MSGID_RequestGambler, Model::general, 15);
}

void NetManager::requestGamblerPrize() {
    request(MSGID_GamblerPrize, Model::general, 16);
}

void NetManager::requestGamblerHistory() {
    request(MSGID_GamblerHistory, Model::general, 17);
}

void NetManager::requestEnterGamblerSlot(int mapid, int ticket) {
    request(MSGID_GamblerINSLOT, Model::gambler, 1, {{"useTicketNum", ticket}}, mapid);
}

void NetManager::requestGamblerSpin(int mapid, std::int64_t betnum, int actid, RoundRequest which) {
    requestOfRound(MSGID_GamblerSPIN, Model::gambler, actid, mapid, betnum, which);
}

void NetManager::requestGamblerFlip(Flip actType, int mapid) {
    // Both kinds of flip share act 5 and differ only in actType, 1 for a card and -1 to quit.
    request(MSGID_GamblerFlip, Model::gambler, 5, {{"actType", static_cast<int>(actType)}}, mapid);
}

}  // namespace glim
