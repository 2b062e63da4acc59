// What the server tells of tournaments. Every `parse` throws JsonError.
#pragma once

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim {

struct RunningTournament {
    int mapId;
    std::int64_t rankScore;  // the points to be won; 0 for coins only
    Coins poolBet;
    int leftTime;
    int totalTime;
    int rankNum;

    static RunningTournament parse(const Json& entry);
};

struct PlaceWon {
    std::string date;
    int mapId;
    int rank;

    static PlaceWon parse(const Json& entry);
};

struct RankEntry {
    int rank;
    Coins betNum;
    std::string picture;
};

// The push that drives the panel beside the reels.
struct Ranking {
    std::vector<RankEntry> rows;  // the top places, then those around the player
    int meRank;
    int awardNum;
    int rankNum;
    Coins meBet;
    Coins poolBet;
    int leftTime;

    // Without top places it has no rows, and the rest is not read.
    static Ranking parse(const Json& param);
};

struct PlacePrize {
    std::string rank;  // a place, or a range of them
    Coins award;
    std::int64_t score;

    static PlacePrize parse(const Json& entry);
};

struct TopPlayer {
    Coins betNum;
    Coins award;
    std::int64_t score;
    std::string name;
    int vipLevel;
    std::string picture;

    static TopPlayer parse(const Json& entry);
};

struct RankAward {
    Json gpk;  // goes back as it came
    int mapId;
    Coins awardCoin;
    std::int64_t awardScore;

    static RankAward parse(const Json& entry);
};

}  // namespace glim
