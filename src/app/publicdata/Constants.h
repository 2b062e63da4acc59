// The constant tables, and the keys under which scenes leave their context in the key-value store.
#pragma once

#include <string_view>

namespace glim {

constexpr int firstThemeId = 1001;

// Drawing depths in the machine.
namespace SlotZorder {
constexpr int bg = -10;
constexpr int fgframe = -5;
constexpr int baseElementDepth = 0;
constexpr int effectDepth = 1;
constexpr int wildLongDepth = 2;
constexpr int randWildDepth = 3;
constexpr int gunDepth = 5;
constexpr int resultLineDepth = 10;
constexpr int bigWinDepth = 11;
constexpr int freeSpinDepth = 12;
constexpr int fiveofakindDepth = 13;
}  // namespace SlotZorder

enum class LevelConfigType { normal = 1, feature, gambler, clean };
enum class PopUp_Windows { FirstChargePkg = 1, PromotionPkg, MissedBonus };
enum class RateAppKey { Nothing, Go, Receive };

// The theme being played.
constexpr std::string_view CurLevelKey = "curlevel";
// 1 on the way back to the lobby, -1 on the way into a theme, 0 after the login.
constexpr std::string_view GotoLevelFromWhereKey = "gotoLevelFromWhere";
// The lobby page to show again.
constexpr std::string_view PageBeforeEnterKey = "page_beforeenter";
// Above 0: the lobby is to open the tournament history, or the King of Gamblers hall.
constexpr std::string_view IsCheckRankHistoryKey = "isCheckRankHistory";
constexpr std::string_view IsGotoGamblerKey = "isGotoGambler";
// 1 while a new player goes straight from the login into a theme, 2 afterwards.
constexpr std::string_view EnterGameTimesKey = "EnterGameTimesKey";
// The theme that the lobby is to enter at once.
constexpr std::string_view UnlockNewThemekey = "UnlockNewThemekey";
// The shares that the server has counted.
constexpr std::string_view FaceBookShareTimesKey = "FaceBookShareTimesKey";
// The total bet chosen for the jackpot (0 for none), and the pool shown on entry.
constexpr std::string_view JackpotDefaultBetKey = "JackpotDefaultBetKey";
constexpr std::string_view JackpotDefaultPool = "JackpotDefaultPool";
// The tickets staked on the King of Gamblers mode.
constexpr std::string_view GamblerTicketNumKey = "GamblerTicketNumKey";

}  // namespace glim
