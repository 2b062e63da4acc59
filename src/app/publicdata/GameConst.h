// The ids of the game server's messages, and of the connection's own news.
#pragma once

#include <string>
#include <string_view>

namespace glim::GameConst {

inline constexpr const char* MSGID_LOGIN = "login";
inline constexpr const char* MSGID_INHALL = "enterHall";
inline constexpr const char* MSGID_HALL_FREEBONUS = "hall_freebonus";
inline constexpr const char* Shop_Info = "shopinfo";
inline constexpr const char* BindFaceBook = "BindFaceBook";
inline constexpr const char* ShareFBSucceed = "ShareFBSucceed";
inline constexpr const char* MSGID_VipInfo = "VipInfo";
inline constexpr const char* MSGID_RecordRateApp = "MSGID_RecordRateApp";
inline constexpr const char* MSGID_GetRateRecord = "MSGID_GetRateRecord";

// Machines
inline constexpr const char* MSGID_INSLOT = "enterslot";
inline constexpr const char* MSGID_SPIN = "spin";
inline constexpr const char* MSGID_SPIN_BONUS = "bonusGame";

// Tournaments
inline constexpr const char* MSGID_QuerryRankList = "QuerryRankList";
inline constexpr const char* MSGID_QuerryRankAward = "QuerryRankAward";
inline constexpr const char* MSGID_CollectRankAward = "CollectRankAward";
inline constexpr const char* MSGID_QuerryRankHistory = "QuerryRankHistory";
inline constexpr const char* MSGID_RankAllPrizes = "RankAllPrizes";
inline constexpr const char* MSGID_QuerryTop3 = "MSGID_QuerryTop3";

// King of Gamblers
inline constexpr const char* MSGID_ColletTicket = "ColletTicket";
inline constexpr const char* MSGID_RequestGambler = "RequestGambler";
inline constexpr const char* MSGID_GamblerPrize = "GamblerPrize";
inline constexpr const char* MSGID_GamblerHistory = "GamblerHistory";
inline constexpr const char* MSGID_GamblerINSLOT = "GamblerInslot";
inline constexpr const char* MSGID_GamblerSPIN = "GamblerSpin";
inline constexpr const char* MSGID_GamblerFlip = "GamblerFlip";

// Pushes
inline constexpr const char* MSGID_RANK = "theme_";     // the theme id follows
inline constexpr const char* MSGID_Status = "status_";  // the whole id
inline constexpr const char* MSGID_JACKPOT_POOL = "jackpotpool";
inline constexpr const char* MSGID_JACKPOT_WIN = "winjackpot";
inline constexpr const char* MSGID_Other_JpWin = "jackpotwin";
inline constexpr const char* MSGID_OtherGamblerWiner = "fixedRankChange";
inline constexpr const char* MSGID_GamblerRANK_1st = "sendFixedRank";

// From the connection
inline constexpr const char* MSGID_Error = "error";  // the Facebook account is bound to another player
inline constexpr const char* MSGID_TCP_ONLINE = "tcpOnline";
inline constexpr const char* MSGID_TCP_CLOSED = "tcpClosed";  // lost
inline constexpr const char* MSGID_TCP_CLOSE = "tcpClose";    // closed by the client
inline constexpr const char* MSGID_SOCKET_ERROR = "socketError";
// The news that the server refused a request of that id, with its `statusCode`: 500 when it could not keep
// what the request would have changed.
inline std::string refusalOf(std::string_view msgid) {
    return "refused " + std::string(msgid);
}

}  // namespace glim::GameConst
