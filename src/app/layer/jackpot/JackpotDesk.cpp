/*
 * Keeps the jackpot badges in step with the pools that the server pushes, and opens the bet
 * window. setPools has to come before addBadge and offerBets, because both look the theme up in
 * that list. A push reaches the badges alone and leaves the stored pools as they were.
 */
#include "app/layer/jackpot/JackpotDesk.h"

#include "app/layer/jackpot/JackpotAffiche.h"
#include "app/layer/jackpot/PoolDisplay.h"
#include "app/publicdata/NetManager.h"

namespace glim {

JackpotDesk::JackpotDesk(Node& lobby, ThemeGate& gate) : Component(lobby), lobby_(lobby), gate_(gate) {
    netManager().registerMsg(GameConst::MSGID_JACKPOT_POOL, *this, [this](const Json& push) {
        updateJackpotPool(push["mapId"].integer(), push["jackPotPool"].int64());
    });
    netManager().registerMsg<JackpotWinner>(
        GameConst::MSGID_Other_JpWin, *this,
        [this](const JackpotWinner& winner) { lobby_.addChild<JackpotAffiche>(1000, winner); });
}

// The pointer leads into pools_, so it holds only until setPools replaces the list.
const JackpotPool* JackpotDesk::themeIsJackpot(int themeId) const {
    const auto found = std::ranges::find(pools_, themeId, &JackpotPool::mapId);
    return found == pools_.end() ? nullptr : &*found;
}

void JackpotDesk::addBadge(Node& coverFrame, int themeId) {
    const JackpotPool* pool = themeIsJackpot(themeId);
    if (!pool) return;
    auto& badge = coverFrame.addChild<JackpotCover>(2, pool->betPool);
    badge.setJackpotPos({120, 133});
    badges_[themeId].emplace_back(badge);
}

void JackpotDesk::updateJackpotPool(int themeId, Coins pool) {
    // A theme without badges gets an empty list here, so its push changes nothing.
    for (const auto& badge : badges_[themeId]) badge->prepareToUpdateJpNum(pool);
}

bool JackpotDesk::offerBets(int themeId) {
    const JackpotPool* pool = themeIsJackpot(themeId);
    if (!pool) return false;
    const auto& badges = badges_[themeId];
    // The first badge knows a newer number than the stored pool, perhaps one still climbing; the
    // stored one serves when the theme has no badge.
    lobby_.addChild<JackpotReadyLayer>(99, gate_, *pool,
                                       badges.empty() ? pool->betPool : badges.front()->jpnum());
    return true;
}

}  // namespace glim
