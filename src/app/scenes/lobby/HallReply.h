// The `param` of "enterHall": all that the lobby is built from.
#pragma once

#include <optional>
#include <vector>

#include "app/layer/jackpot/JackpotReadyLayer.h"
#include "app/layer/play/ExpBar.h"
#include "app/layer/shop/Product.h"
#include "app/publicdata/GameData.h"

namespace glim {

struct HallReply {
    Coins coin = 0;
    Experience experience;
    int vipLevel = 0;
    std::vector<MapInfo> mapInfo;
    std::vector<JackpotPool> jackPotPools;
    std::optional<Product> newerGift;  // while the starter pack is offered
    std::optional<Product> promotion;
    std::optional<int> featurelevel;  // the featured theme
    bool showFixed = false;           // the King of Gamblers is open
    bool ticketTaken = false;         // its free ticket of the day
    int leftSecond = 0;               // until the time bonus
    int shareNum = 0;
    std::optional<UnfinishedRound> unfinishedRound;  // that the hall paid

    // Throws JsonError.
    static HallReply parse(const Json& param);

    LevelConfigType pageFile() const;
    // A theme that is not listed is open.
    MapInfo infoOf(int themeId) const;
};

}  // namespace glim
