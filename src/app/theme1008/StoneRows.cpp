/*
 * Reads the stone game's result into rows that are asked about by stage, counted from 1. Both
 * winOf and othersOf start from the stage's pick in winAwards, so a stage that was not played
 * throws std::out_of_range.
 */
#include "app/theme1008/StoneRows.h"

#include <fmt/format.h>

#include <algorithm>

namespace glim::theme1008 {
namespace {

StoneAward parseAward(const Json& award) {
    return {award["awardType"].integer(), award["betNum"].int64(), award["index"].integer(0)};
}

}  // namespace

StoneRows StoneRows::parse(const Json& result) {
    StoneRows rows{.winTotleBet = result["winTotleBet"].int64(),
                   .winAwards = result["winAwards"].map(parseAward)};
    for (int stage = 1; stage <= stageCount; ++stage) {
        const std::string key = fmt::format("stage{}s", stage);
        // A row that the reply leaves out stays empty.
        if (result.has(key)) rows.stages[stage - 1] = result[key].map(parseAward);
    }
    if (rows.winAwards.size() > stageCount) rows.winAwards.resize(stageCount);
    return rows;
}

Coins StoneRows::winOf(int stage) const {
    const StoneAward& award = winAwards.at(stage - 1);
    if (award.awardType == WIN_BET) return award.betNum;
    if (award.awardType != WIN_ALL) return 0;
    Coins sum = 0;
    // A win-all pays for the whole list, its own amount included: 10, 20, 30, 0 and 40 give 100.
    for (const StoneAward& each : stages[stage - 1]) sum += each.betNum;
    return sum;
}

// A list that does not hold the pick where its index says loses the first award like it, or nothing.
std::vector<StoneAward> StoneRows::othersOf(int stage) const {
    std::vector<StoneAward> others = stages[stage - 1];
    const StoneAward& award = winAwards.at(stage - 1);
    const auto same = [&](const StoneAward& each) {
        return each.awardType == award.awardType && each.betNum == award.betNum;
    };
    // Index 3 is position 2. An index of 0 tries the first award and one past the list lands on
    // the end; without a match there, the search below decides.
    const auto at = others.begin() + std::clamp<int>(award.index - 1, 0, std::ssize(others));
    if (at != others.end() && same(*at)) {
        others.erase(at);
    } else if (const auto like = std::ranges::find_if(others, same); like != others.end()) {
        others.erase(like);
    }
    return others;
}

}  // namespace glim::theme1008
