// Every request to the game server, and who hears each reply. Requests are sent and forgotten.
#pragma once

#include <map>
#include <type_traits>

#include "app/publicdata/GameConst.h"
#include "app/publicdata/ServerSynData.h"
#include "platform/core/Json.h"
#include "platform/core/Owner.h"

namespace glim {

// Which request of a round a machine sends: its place in the round ("askNum": 0 for the paid spin, one more
// for each request after it) and its own number ("reqNum", one more for each request that the machine makes).
// One sent again keeps both. A server that knows them answers a repeat as it did the first time, and names
// both in its reply, so that a late answer to an earlier request is not taken for this one.
struct RoundRequest {
    int askNum = 0;
    int reqNum = 0;
};

class NetManager : public Owner, public Current<NetManager> {
public:
    // Opens the connection, so scnet() must exist.
    explicit NetManager(ServerSynData::DeviceId getDeviceId);

    // The last registration for an id is the one that hears it. When its owner has gone, the one that it
    // replaced hears again. "spin", "GamblerSpin" and "error" give the whole reply, all others their `param`.
    // A JsonError out of a listener marks the reply as malformed: it is logged and dropped.
    void registerMsg(std::string_view msgid, const Owner& owner, std::function<void(const Json&)> listener);
    void registerMsg(std::string_view msgid, const Owner& owner, std::function<void()> listener);

    // registerMsg<Reply>(...) hears what Reply::parse makes of it.
    template <class Reply>
    void registerMsg(std::string_view msgid, const Owner& owner,
                     std::type_identity_t<std::function<void(const Reply&)>> listener) {
        registerMsg(msgid, owner, [listener](const Json& data) { listener(Reply::parse(data)); });
    }

    // Leaves the id without any listener, whoever registered.
    void removeRegister(std::string_view msgid);
    void receiveMsg(std::string_view msgid, const Json& data);
    void sendMsg(const Json& request);

    void requestLogin();
    void requestEnterHall(const std::optional<std::string>& picurl = {});
    void requestFreeBonus();
    void requestShopInfo();
    void requestVipInfo();
    void updateServerFacebookId(const std::string& fbid, const std::optional<std::string>& token,
                                const std::optional<std::string>& name = {});
    void informServerShareFBOk();
    void recordRateApp();
    void getRateAppReward();

    void requestEnterSlot(int mapid);
    // Act 2 is a paid spin; 3 or 4, by theme, asks for the free spins.
    void requestSpin(int mapid, std::int64_t betnum, int actid, RoundRequest which);
    void requestSpinBonus(int mapid, std::int64_t betnum, int actid, RoundRequest which);

    void requestRankList();
    void requestInbox();
    // The keys go back exactly as they came.
    void receiveInboxCoin(const std::vector<Json>& gpks);
    void requestRankHistory();
    void querryAllPrizes(int themeId);
    void querryTop3Prizes(int themeId);

    enum class Flip { card = 1, quit = -1 };
    void collectGamblerTicket();
    void requestGamblerInfo();
    void requestGamblerPrize();
    void requestGamblerHistory();
    void requestEnterGamblerSlot(int mapid, int ticket);
    void requestGamblerSpin(int mapid, std::int64_t betnum, int actid, RoundRequest which);
    void requestGamblerFlip(Flip actType, int mapid);

private:
    enum class Model { general = 1, lobby = 2, machine = 3, gambler = 4 };

    struct Listener {
        std::shared_ptr<const Life> owner;
        Callback<const Json&> hear;
    };

    void request(const char* msgid, Model model, int act, std::initializer_list<Json::Member> fields = {},
                 std::optional<int> mapId = {});
    void requestOfRound(const char* msgid, Model model, int act, int mapid, std::int64_t betnum,
                        RoundRequest which);

    ServerSynData login_;
    std::map<std::string, std::vector<Listener>, std::less<>> listenerList_;
};

inline NetManager& netManager() {
    return NetManager::current();
}

}  // namespace glim
