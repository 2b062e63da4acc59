// What the game remembers on the device between runs, and the packaged JSON files. Every change is flushed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/publicdata/Constants.h"
#include "platform/core/Current.h"
#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim {

struct UserInfo {
    std::string pkid;
    std::string facebookId;  // empty until an account is linked
    std::string facebookName;
    std::string facebookPic;
    std::int64_t exp = 1;
    int userlevel = 1;
    Coins gold = 1;
    std::int64_t uid = 0;
};

struct UserSetting {
    bool soundOpend = true;
    bool bgMusic = true;
    bool isLocalSendMsg = false;
};

// One entry of the theme unlock list.
struct MapInfo {
    int mapId = 0;
    int openLevel = 0;
    int showFeature = 0;

    // Throws JsonError.
    static MapInfo parse(const Json& entry);
    bool operator==(const MapInfo&) const = default;
};

// A bonus game or series of free spins that was paid but not seen to its end.
struct MissedBonus {
    int theme = 0;
    Coins totalWin = 0;
};

// A feature that a machine gave up asking for: the server still owes it, and pays it into the next reply
// that brings the balance, which was this when the theme was left.
struct OwedFeature {
    int theme = 0;
    Coins balance = 0;
};

// What the server paid into a reply for a round that the player did not see to its end (the game was let go,
// killed, quit or cut off while it asked), where it says so: the round's wins and the awards of the levels
// that its experience reached.
struct UnfinishedRound {
    int theme = 0;
    Coins win = 0;
    Coins levelAward = 0;
    int number = 0;  // of the payment; a server tells of its last one until it knows that it was heard

    Coins total() const { return win + levelAward; }

    // Nothing where the reply tells of none. Throws JsonError.
    static std::optional<UnfinishedRound> parse(const Json& reply);
};

class GameData : public Current<GameData> {
public:
    // A record that is absent or unusable is replaced by the defaults.
    void loadData();

    const UserInfo& getUserInfo() const { return userInfo_; }
    void updateUserId(std::string pkid);
    void updateFacekBookId(std::string fbid, std::string fbname = {}, std::string fbpic = {});
    void recordUid(std::int64_t uid);
    void updateGoldExpLevel(Coins gold, std::int64_t exp, int level);

    const UserSetting& getUserSetting() const { return userSetting_; }
    // A switch that is left out stays as it is.
    void updateSetting(std::optional<bool> soundOpend, std::optional<bool> bgMusic = {},
                       std::optional<bool> isLocalSendMsg = {});

    void setMapInfo(const std::vector<MapInfo>& mapInfo);
    std::vector<MapInfo> getMapInfo() const;

    void recordMissedBonus(int theme, Coins totalWin);
    // Adds to what is recorded of that theme's feature, or stands in for a record of another's.
    void addMissedBonus(int theme, Coins win);
    // False for a payment that was told of before, which a server may tell of again.
    bool firstToldOf(const UnfinishedRound& paid);
    void clearMissedBonus() { recordMissedBonus(0, 0); }
    bool hasMissedBonus() const;
    MissedBonus getMissedBonus() const;

    void recordOwedFeature(int theme, Coins balance);
    std::optional<OwedFeature> owedFeature() const;
    // Forgets it, once a reply has paid it.
    std::optional<OwedFeature> takeOwedFeature();

    // A theme's last count of free spins, kept while the game runs and never saved.
    void keepFreeSpinCount(int theme, int count) { freeSpinCounts_[theme] = count; }
    std::optional<int> keptFreeSpinCount(int theme) const;

    // Seconds since 1970; 0 while nothing runs.
    void setTimeByName(std::string_view name, std::int64_t time);
    std::int64_t gettimeByName(std::string_view name) const;

    // Each call reads its file afresh. A copy of the wrong shape is reported, and the next copy on the search
    // path stands in for it; with none left it reads as null.
    Json getArmartureNameInfo() const;
    Json getlevelNameInfo() const;
    Json getInitialBoards() const;
    Json getInitialMoveParams() const;
    Json getLevelConfig(LevelConfigType type = LevelConfigType::normal) const;
    Json getPushMsg() const;
    Json getThemeNames() const;

private:
    void saveUserInfo() const;
    void saveUserSetting() const;

    UserInfo userInfo_;
    UserSetting userSetting_;
    std::map<int, int> freeSpinCounts_;
};

inline GameData& gameData() {
    return GameData::current();
}

}  // namespace glim
