/*
 * Turns the server's JSON into plain structs for the tournament windows. The values are given by
 * position, so the order inside each pair of braces has to follow the order of the struct's
 * fields.
 */
#include "app/layer/tournament/Replies.h"

namespace glim {

RunningTournament RunningTournament::parse(const Json& entry) {
    return {entry["mapId"].integer(),     entry["rankScore"].int64(0),   entry["poolBet"].int64(0),
            entry["leftTime"].integer(0), entry["totalTime"].integer(0), entry["rankNum"].integer(0)};
}

PlaceWon PlaceWon::parse(const Json& entry) {
    return {entry["date"].text(""), entry["mapId"].integer(), entry["rank"].integer()};
}

Ranking Ranking::parse(const Json& param) {
    // "nextRanks" alone is not enough for a ranking. The empty result has zeros throughout, and
    // the panel tells it by its lack of rows.
    if (param["ranks"].items().empty()) return {};
    std::vector<RankEntry> rows;
    // "ranks" comes first, so the top places lead the list. The two parts are joined as they come,
    // without sorting.
    for (const char* page : {"ranks", "nextRanks"}) {
        for (const Json& entry : param[page].items())
            rows.push_back({entry["rank"].integer(), entry["betNum"].int64(), entry["picture"].text("")});
    }
    return {std::move(rows),
            param["meRank"].integer(),
            param["awardNum"].integer(),
            param["rankNum"].integer(),
            param["meBet"].int64(),
            param["poolBet"].int64(),
            param["leftTime"].integer()};
}

PlacePrize PlacePrize::parse(const Json& entry) {
    const Json rank = entry["rank"];
    // The rank comes as text, such as "4-10", or as a number. Both end up as text: 4 becomes "4".
    return {rank.isText() ? rank.text() : std::to_string(rank.integer()), entry["award"].int64(),
            entry["score"].int64(0)};
}

TopPlayer TopPlayer::parse(const Json& entry) {
    return {entry["betNum"].int64(), entry["award"].int64(),       entry["score"].int64(0),
            entry["name"].text(""),  entry["vipLevel"].integer(0), entry["picture"].text("")};
}

RankAward RankAward::parse(const Json& entry) {
    return {entry["gpk"], entry["mapId"].integer(), entry["awardCoin"].int64(), entry["awardScore"].int64(0)};
}

}  // namespace glim
