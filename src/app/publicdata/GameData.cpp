/*
 * Keeps the player's records in the store and checks the packaged JSON files as they are read.
 * User info and settings also live in members: loadData fills them, and each update writes the
 * whole record back, so an update before loadData would overwrite the stored record with defaults.
 * The map list, missed bonus, owed feature, told payment and times have no copy in a member and
 * are read from the store on each call. Free-spin counts are the reverse, held in memory alone.
 */
#include "app/publicdata/GameData.h"

#include <functional>

#include "platform/core/Log.h"
#include "platform/storage/SearchPath.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

// These strings are the keys of data already saved on devices: after a change to one, the value
// under the old key is no longer found.
constexpr std::string_view userInfoKey = "userInfo";
constexpr std::string_view userSettingKey = "userSetting";
constexpr std::string_view mapInfoKey = "mapInfo_Data";
constexpr std::string_view missedThemeKey = "missedBonusTheme";
constexpr std::string_view missedWinKey = "missedBonusNum";
constexpr std::string_view owedThemeKey = "owedFeatureTheme";
constexpr std::string_view owedBalanceKey = "owedFeatureBalance";
constexpr std::string_view toldRoundKey = "unfinishedRoundTold";

void save(std::string_view key, const Json& record) {
    store().set(key, record.dump());
    store().flush();
}

// Nothing for a record that is absent, empty or not of the shape that `read` expects.
template <class Read>
auto load(std::string_view key, Read read) -> std::optional<decltype(read(Json()))> {
    // Only JsonError is turned into "nothing"; any other exception reaches the caller. The reader
    // may throw it too, so a record that parses but has the wrong shape ends the same way as
    // broken text.
    try {
        const auto record = Json::parse(store().text(key));
        if (record && record->size() > 0) return read(*record);
    } catch (const JsonError& error) {
        log::warn("the stored {} is unusable: {}", key, error.what());
    }
    return std::nullopt;
}

UserInfo readUserInfo(const Json& record) {
    // The size test in load lets a list such as [1] through, so the reader itself has to insist on
    // an object.
    if (!record.isObject()) throw JsonError("not an object");
    return {.pkid = record["pkid"].text(""),
            .facebookId = record["facebookId"].text(""),
            .facebookName = record["facebookName"].text(""),
            .facebookPic = record["facebookPic"].text(""),
            .exp = record["exp"].int64(1),
            .userlevel = record["userlevel"].integer(1),
            .gold = record["gold"].int64(1),
            .uid = record["uid"].int64(0)};
}

UserSetting readUserSetting(const Json& record) {
    if (!record.isObject()) throw JsonError("not an object");
    return {.soundOpend = record["soundOpend"].boolean(false),
            .bgMusic = record["bgMusic"].boolean(false),
            .isLocalSendMsg = record["isLocalSendMsg"].boolean(false)};
}

// The shapes that the users of the packaged files rely on. Each throws JsonError at another.
void eachItem(const Json& list, const std::function<void(const Json&)>& check) {
    // An empty list passes, since no item is left to check; callers that need content test the
    // size themselves.
    if (!list.isArray()) throw JsonError("it is not a list");
    for (const Json& item : list.items()) check(item);
}

void eachMember(const Json& record, const std::function<void(const Json&)>& check) {
    if (!record.isObject()) throw JsonError("it is not an object");
    for (const auto& [key, member] : record.members()) check(member);
}

void texts(const Json& list) {
    // The text is discarded: the call is made for the JsonError it throws at an item that is not
    // text.
    eachItem(list, [](const Json& item) { item.text(); });
}

void textMembers(const Json& record) {
    eachMember(record, [](const Json& member) { member.text(); });
}

// A column of cells, each a symbol's number or its text.
void symbols(const Json& column) {
    eachItem(column, [](const Json& cell) {
        if (!cell.isText() && !cell.isNumber()) throw JsonError("a cell is no symbol");
    });
}

}  // namespace

MapInfo MapInfo::parse(const Json& entry) {
    // The first two members have no fallback, so an entry must bring them; showFeature may be left
    // out and then counts as 0.
    return {entry["mapId"].integer(), entry["openLevel"].integer(), entry["showFeature"].integer(0)};
}

void GameData::loadData() {
    const auto info = load(userInfoKey, readUserInfo);
    userInfo_ = info.value_or(UserInfo());
    // Defaults are written back at once, so the next start finds a complete record. A record that
    // loaded well is not rewritten.
    if (!info) saveUserInfo();

    const auto setting = load(userSettingKey, readUserSetting);
    userSetting_ = setting.value_or(UserSetting());
    if (!setting) saveUserSetting();
}

void GameData::saveUserInfo() const {
    save(userInfoKey, Json::object({{"pkid", userInfo_.pkid},
                                    {"facebookId", userInfo_.facebookId},
                                    {"facebookName", userInfo_.facebookName},
                                    {"facebookPic", userInfo_.facebookPic},
                                    {"exp", userInfo_.exp},
                                    {"userlevel", userInfo_.userlevel},
                                    {"gold", userInfo_.gold},
                                    {"uid", userInfo_.uid}}));
}

void GameData::saveUserSetting() const {
    save(userSettingKey, Json::object({{"soundOpend", userSetting_.soundOpend},
                                       {"bgMusic", userSetting_.bgMusic},
                                       {"isLocalSendMsg", userSetting_.isLocalSendMsg}}));
}

void GameData::updateUserId(std::string pkid) {
    userInfo_.pkid = std::move(pkid);
    saveUserInfo();
}

void GameData::updateFacekBookId(std::string fbid, std::string fbname, std::string fbpic) {
    // All three fields are replaced together: a call with the id alone blanks the name and
    // picture, because their default arguments are empty.
    userInfo_.facebookId = std::move(fbid);
    userInfo_.facebookName = std::move(fbname);
    userInfo_.facebookPic = std::move(fbpic);
    saveUserInfo();
}

void GameData::recordUid(std::int64_t uid) {
    userInfo_.uid = uid;
    saveUserInfo();
}

void GameData::updateGoldExpLevel(Coins gold, std::int64_t exp, int level) {
    userInfo_.gold = gold;
    userInfo_.exp = exp;
    userInfo_.userlevel = level;
    saveUserInfo();
}

void GameData::updateSetting(std::optional<bool> soundOpend, std::optional<bool> bgMusic,
                             std::optional<bool> isLocalSendMsg) {
    // The new value is built in full from the old one before it is assigned. With sound and music
    // on, updateSetting(false) turns sound off and keeps music on.
    userSetting_ = {soundOpend.value_or(userSetting_.soundOpend), bgMusic.value_or(userSetting_.bgMusic),
                    isLocalSendMsg.value_or(userSetting_.isLocalSendMsg)};
    saveUserSetting();
}

void GameData::setMapInfo(const std::vector<MapInfo>& mapInfo) {
    Json list = Json::array();
    for (const MapInfo& map : mapInfo)
        list.push(Json::object(
            {{"mapId", map.mapId}, {"openLevel", map.openLevel}, {"showFeature", map.showFeature}}));
    save(mapInfoKey, list);
}

std::vector<MapInfo> GameData::getMapInfo() const {
    // One bad entry makes the whole list unusable: the exception from MapInfo::parse leaves map,
    // load logs it, and the caller gets an empty list rather than a shortened one.
    return load(mapInfoKey, [](const Json& list) { return list.map(MapInfo::parse); })
        .value_or(std::vector<MapInfo>());
}

std::optional<UnfinishedRound> UnfinishedRound::parse(const Json& reply) {
    const Json round = reply["unfinishedRound"];
    if (round.isNull()) return std::nullopt;
    const UnfinishedRound paid{round["mapId"].integer(), round["win"].int64(), round["levelAward"].int64(0),
                               round["paidNum"].integer(0)};
    // Each part is tested, not the sum: a win of 500 with a level award of -200 would total 300
    // and look valid. The JsonError is for the caller to catch, as parseReply does.
    if (paid.win < 0 || paid.levelAward < 0) throw JsonError("an unfinished round paid less than nothing");
    return paid;
}

bool GameData::firstToldOf(const UnfinishedRound& paid) {
    // 0 stands for a reply without a payment number. It cannot be recognised when it comes again,
    // so it always counts as new and is not recorded.
    if (paid.number == 0) return true;
    // One remembered number is enough, as the server repeats only its last payment. After 7 is
    // told, another 7 gives false, and 8 gives true and takes its place. The call records as it
    // answers, so asking twice about one numbered payment gives true at most once.
    if (store().integer(toldRoundKey) == paid.number) return false;
    store().set(toldRoundKey, paid.number);
    store().flush();
    return true;
}

void GameData::addMissedBonus(int theme, Coins win) {
    const MissedBonus recorded = getMissedBonus();
    // With theme 3 and 500 recorded, a win of 200 on theme 3 records 700, while the same win on
    // theme 4 records theme 4 with 200 and the 500 is gone.
    recordMissedBonus(theme, recorded.theme == theme ? recorded.totalWin + win : win);
}

void GameData::recordMissedBonus(int theme, Coins totalWin) {
    store().set(missedThemeKey, theme);
    store().set(missedWinKey, totalWin);
    // Both values are set before the one flush, because a total means nothing without its theme.
    store().flush();
}

bool GameData::hasMissedBonus() const {
    const MissedBonus missed = getMissedBonus();
    // clearMissedBonus stores zeros instead of removing the keys, so a theme of 0 means that
    // nothing is recorded. A feature that won nothing is not reported either.
    return missed.theme > 0 && missed.totalWin > 0;
}

MissedBonus GameData::getMissedBonus() const {
    return {static_cast<int>(store().integer(missedThemeKey)), store().integer(missedWinKey)};
}

void GameData::recordOwedFeature(int theme, Coins balance) {
    store().set(owedThemeKey, theme);
    store().set(owedBalanceKey, balance);
    store().flush();
}

std::optional<OwedFeature> GameData::owedFeature() const {
    const auto theme = static_cast<int>(store().integer(owedThemeKey));
    // The theme alone decides whether something is owed. The balance is not tested, since 0 is a
    // possible balance.
    if (theme <= 0) return std::nullopt;
    return OwedFeature{theme, store().integer(owedBalanceKey)};
}

std::optional<OwedFeature> GameData::takeOwedFeature() {
    // The record is copied out before it is zeroed, so a second call returns nothing. When nothing
    // is owed, the store is not written.
    const std::optional<OwedFeature> owed = owedFeature();
    if (owed) recordOwedFeature(0, 0);
    return owed;
}

std::optional<int> GameData::keptFreeSpinCount(int theme) const {
    const auto kept = freeSpinCounts_.find(theme);
    // A kept count of 0 is returned as 0, which differs from no count at all. Looking up with find
    // also avoids adding an entry for an unknown theme.
    if (kept == freeSpinCounts_.end()) return {};
    return kept->second;
}

void GameData::setTimeByName(std::string_view name, std::int64_t time) {
    // The name is the store key as it stands, without a prefix, so it must differ from the keys at
    // the top of this file.
    store().set(name, time);
    store().flush();
    log::info("setTimeByName lefttime, timedata {} {}", name, time);
}

std::int64_t GameData::gettimeByName(std::string_view name) const {
    return store().integer(name);
}

Json GameData::getArmartureNameInfo() const {
    // The expected shape is a list of lists of texts.
    return searchPath().readJson("armatureName.json", [](const Json& themes) { eachItem(themes, texts); });
}

Json GameData::getlevelNameInfo() const {
    return searchPath().readJson("levelName.json", [](const Json& both) {
        // The size is tested first because eachItem would accept a list of one or none. Each entry
        // must then be an object whose members are texts.
        if (both.size() < 2) throw JsonError("it lacks the animations or their files");
        eachItem(both, textMembers);
    });
}

Json GameData::getInitialBoards() const {
    return searchPath().readJson("init_boards.json", [](const Json& boards) {
        // The nesting is an object of boards, each board a list of columns, each column a list of
        // cells.
        eachMember(boards, [](const Json& board) { eachItem(board, symbols); });
    });
}

Json GameData::getInitialMoveParams() const {
    return searchPath().readJson("move_param.json", [](const Json& themes) {
        eachMember(themes, [](const Json& motion) {
            // These five fields must be present as numbers in every theme's entry. Further fields
            // are not looked at, so they may have another type.
            for (const char* field : {"col_delay", "col_num", "movespeed", "up_dis", "down_dis"})
                motion[field].number();
        });
    });
}

Json GameData::getLevelConfig(LevelConfigType type) const {
    const char* file = [type] {
        switch (type) {
            case LevelConfigType::feature: return "levelconfig_feature.json";
            case LevelConfigType::gambler: return "levelconfig_gambler.json";
            case LevelConfigType::clean: return "levelconfig_Nothing.json";
            // Types without a case of their own, normal among them, read the general file.
            default: return "levelconfig.json";
        }
    }();
    return searchPath().readJson(file, [](const Json& pages) {
        // An empty list would pass eachItem unnoticed, so it is turned down here and the next copy
        // gets its chance.
        if (pages.size() == 0) throw JsonError("it has no page");
        eachItem(pages, textMembers);
    });
}

Json GameData::getPushMsg() const {
    return searchPath().readJson("pushconfig.json", [](const Json& notices) {
        eachItem(notices, [](const Json& notice) {
            // The results of these calls are unused; they matter only when they throw. Title and
            // message have a fallback, so a notice may lack them.
            notice.members();
            notice["title"].text("");
            notice["msg"].text("");
        });
    });
}

Json GameData::getThemeNames() const {
    return searchPath().readJson("themeName.json", textMembers);
}

}  // namespace glim
