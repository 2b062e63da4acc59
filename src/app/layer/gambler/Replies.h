// What the server says of the King of Gamblers. Every parse throws JsonError.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim {

constexpr int throneCount = 3;

struct GamblerThrone {
    std::string name;
    int vipLevel = 0;
    Coins score = 0;   // above 0 while it is held
    Coins perBet = 0;  // what it earns every quarter of an hour
    std::string picture;

    static GamblerThrone parse(const Json& entry);
};

using Thrones = std::array<GamblerThrone, throneCount>;

struct GamblerInfoReply {
    int openMapId;
    Coins meTicketNum;
    Coins meBetPool;
    int leftSec;
    Thrones ranks;
    int meRank;
    int allNum;
    std::string mePicture;

    static GamblerInfoReply parse(const Json& param);
};

struct ThroneChangePush {
    int meRank;
    Thrones rank;

    static ThroneChangePush parse(const Json& param);
};

struct GamblerHistoryRecord {
    std::string recordDate;
    int meRank;
    std::array<std::string, throneCount> pictures;

    static GamblerHistoryRecord parse(const Json& record);
};

// How a game stands. A game without a win has nothing but zeros.
struct GamblerResult {
    Coins finalWinAll = 0;
    double jiacheng = 0;  // the percentage that the stake has added
    Coins ticketnum = 0;

    // From a spin's `param`; nothing unless its `winAll` is above 0.
    static std::optional<GamblerResult> parse(const Json& param);
};

struct GamblerFlipReply {
    bool right;
    Coins ticketNum;
    Coins flipAll;  // the score, after a right guess

    static GamblerFlipReply parse(const Json& param);
};

}  // namespace glim
