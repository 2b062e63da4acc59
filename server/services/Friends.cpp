#include "server/services/Friends.h"

#include <algorithm>

#include "server/services/Login.h"

namespace practice {
namespace {

enum class Act { listFriends = 1, sendGifts = 2, listGifts = 3, acceptGifts = 4, invite = 6 };
enum class GiftKind { fromFriend = 1, forInviting = 2 };

constexpr int friendCount = 8;  // the first of the rivals
constexpr Coins giftCoins = 1'000;
constexpr int giftsArrivingDaily = 3;
constexpr int giftsAcceptedDaily = 20;
constexpr std::size_t inboxSize = 30;
constexpr Coins inviteCoins = 5'000;
constexpr std::size_t invitesRewarded = 10;
constexpr int sharesForReward = 2;
constexpr Coins shareCoins = 10'000;

std::string friendKey(int index) {
    return "friend-" + std::to_string(index);
}

bool contains(const Json& list, const Json& item) {
    return std::ranges::count(list.items(), item) > 0;
}

void addGift(Json& state, GiftKind kind) {
    if (state["gifts"].size() >= inboxSize) return;
    const int number = state["giftsEver"].integer(0);
    const Json gift = Json::object({{"itemPkid", "gift-" + std::to_string(number)},
                                    {"msgType", static_cast<int>(kind)},
                                    {"coinNum", kind == GiftKind::fromFriend ? giftCoins : inviteCoins},
                                    {"friend", number % friendCount}});
    state.set("giftsEver", number + 1).set("gifts", state["gifts"].push(gift));
}

int acceptsLeft(const Json& state) {
    return giftsAcceptedDaily - state["accepted"].integer(0);
}

Json sendGifts(Json& state, const Json& keys) {
    for (int index = 0; index < friendCount; ++index)
        if (contains(keys, friendKey(index))) state.set("sent", state["sent"].set(friendKey(index), true));
    return Json::object();
}

Json acceptGifts(Account& player, Json& state, const Json& keys) {
    Json kept = Json::array();
    Coins coins = 0;
    int count = 0;
    for (const Json& gift : state["gifts"].items()) {
        if (count < acceptsLeft(state) && contains(keys, gift["itemPkid"])) {
            coins += gift["coinNum"].int64();
            ++count;
        } else {
            kept.push(gift);
        }
    }
    state.set("gifts", kept).set("accepted", state["accepted"].integer(0) + count);
    player.coins += coins;
    return Json::object(
        {{"addCoin", coins}, {"coin", player.coins}, {"receiveNum", count}, {"canNum", acceptsLeft(state)}});
}

// Everyone who is invited joins at once.
Json invite(Json& state, const Json& facebookIds) {
    for (const Json& id : facebookIds.items()) {
        if (state["invited"].size() >= invitesRewarded || contains(state["invited"], id)) continue;
        state.set("invited", state["invited"].push(id));
        addGift(state, GiftKind::forInviting);
    }
    return Json::object();
}

}  // namespace

Friends::Friends(World& world) : world_(world) {
    world.servlets["Facebook"] = [this](Account& player, const Json& param) { return serve(player, param); };
    world.router.on({Model::general, 4, "ShareFBSucceed"},
                    [this](const Request& request) { return countShare(request.player); });
    world.enterHall.listen(
        [this](Account& player, Json& hall) { hall.set("shareNum", today(player)["shares"].integer(0)); });

    world.scenarios["gift"] = [this](Account& player) { addGift(today(player), GiftKind::fromFriend); };
    world.scenarios["no-gifts"] = [this](Account& player) { today(player).set("gifts", {}); };
}

Json Friends::serve(Account& player, const Json& param) {
    const Act act{param["act"].integer()};
    if (act != Act::sendGifts && act != Act::invite) checkAccessToken(param);
    Json& state = today(player);
    switch (act) {
        case Act::listFriends: return listFriends(state);
        case Act::sendGifts: return sendGifts(state, param["sendPkIds"]);
        case Act::listGifts: return listGifts(state);
        case Act::acceptGifts: return acceptGifts(player, state, param["itemPkIds"]);
        case Act::invite: return invite(state, param["fbIds"]);
    }
    throw Refusal{Status::paramError};
}

Json& Friends::today(Account& player) const {
    Json& state = player.state["friends"];
    if (state["day"].int64(-1) == dayOf(world_.now)) return state;
    state.set("day", dayOf(world_.now)).set("sent", {}).set("accepted", {}).set("shares", {});
    for (int i = 0; i < giftsArrivingDaily; ++i) addGift(state, GiftKind::fromFriend);
    return state;
}

Json Friends::listFriends(const Json& state) const {
    Json rows = Json::array();
    for (int index = 0; index < friendCount; ++index) {
        if (state["sent"].has(friendKey(index))) continue;
        rows.push(Json::object({{"isReceive", 0},
                                {"name", world_.rivals[index].name},
                                {"picture", world_.rivals[index].picture},
                                {"fbId", std::to_string(200'000'000'000'001 + index)},
                                {"sendPkId", friendKey(index)},
                                {"sendCoin", giftCoins}}));
    }
    return Json::object({{"fbUsers", rows}});
}

Json Friends::listGifts(const Json& state) const {
    const auto rows = state["gifts"].map([this](Json gift) {
        const Rival& sender = world_.rivals.at(gift["friend"].integer());
        return gift.set("friend", {}).set("picture", sender.picture);
    });
    return Json::object({{"fbUsers", rows}, {"canNum", acceptsLeft(state)}});
}

Json Friends::countShare(Account& player) const {
    Json& state = today(player);
    const int shares = state["shares"].integer(0) + 1;
    const Coins reward = shares == sharesForReward ? shareCoins : 0;
    state.set("shares", shares);
    player.coins += reward;
    return Json::object({{"shareNum", shares}, {"addCoin", reward}, {"coin", player.coins}});
}

}  // namespace practice
