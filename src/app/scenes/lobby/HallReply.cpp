/*
 * Reads the hall's JSON into a HallReply, and tells from it which page layout applies and what is
 * known of a theme. Switches arrive as integers and count as on above 0.
 */
#include "app/scenes/lobby/HallReply.h"

#include "app/machine/SpinReply.h"
#include "app/publicdata/Config.h"

namespace glim {

HallReply HallReply::parse(const Json& param) {
    HallReply reply{.coin = parseAmount(param["coin"]),
                    .experience = parseExperience(param),
                    .vipLevel = param["vipLevel"].integer(0),
                    .mapInfo = param["mapInfo"].map(MapInfo::parse),
                    .jackPotPools = param["jackPotPools"].map(JackpotPool::parse),
                    .showFixed = param["showFixed"].integer(0) > 0,
                    .ticketTaken = param["isReceiveTicket"].integer(0) > 0,
                    .leftSecond = std::max(0, param["leftSecond"].integer(0)),
                    .shareNum = param["shareNum"].integer(0),
                    .unfinishedRound = UnfinishedRound::parse(param)};
    // The starter pack needs both its switch and its data; the promotion below needs its data
    // alone.
    if (param["showChargeNew"].integer(0) > 0 && param.has("chargeNewShop"))
        reply.newerGift = Product::parse(param["chargeNewShop"]);
    if (param.has("chargeGiftShop")) reply.promotion = Product::parse(param["chargeGiftShop"]);
    // The first id listed is the featured theme. With an empty list `featurelevel` stays empty,
    // even if the feature is switched on.
    if (param["openFeature"].integer(0) > 0 && param["featureMapIds"].size() > 0) {
        reply.featurelevel = param["featureMapIds"][0].integer();
    }
    return reply;
}

LevelConfigType HallReply::pageFile() const {
    // The order is the priority: a plain configuration beats everything, and showFixed beats a
    // featured theme, so showFixed with featurelevel 7 gives gambler.
    if (config().IsNoramlConfig) return LevelConfigType::clean;
    if (showFixed) return LevelConfigType::gambler;
    return featurelevel ? LevelConfigType::feature : LevelConfigType::normal;
}

MapInfo HallReply::infoOf(int themeId) const {
    // Should an id be listed twice, the first entry counts. The result is a copy, so changing it
    // leaves `mapInfo` as it was.
    const auto found = std::ranges::find(mapInfo, themeId, &MapInfo::mapId);
    return found != mapInfo.end() ? *found : MapInfo{themeId};
}

}  // namespace glim
