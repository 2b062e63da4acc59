/*
 * Keeps the accounts in a deque that is filled from the database at start and searched from front
 * to back by key, device digest or Facebook id. New accounts go to the end, and saving turns one
 * into a JSON record filed under its uid. The constructor also registers a snapshot with the
 * transactions, through which the whole list can be put back.
 */
#include "server/world/Accounts.h"

#include <algorithm>

#include "server/world/Database.h"
#include "server/world/Digest.h"
#include "server/world/Transactions.h"

namespace practice {
namespace {

constexpr int firstUid = 100001;

// The keys must match those that `fromRecord` reads, or a field is lost on the next load. The
// current theme is left out, so a loaded account starts in the lobby.
Json toRecord(const Account& account) {
    Json state = Json::object();
    for (const auto& [service, record] : account.state) state.set(service, record);
    return Json::object({{"uid", account.uid},
                         {"key", account.key},
                         {"deviceDigest", account.deviceDigest},
                         {"facebookId", account.facebookId},
                         {"name", account.name},
                         {"picture", account.picture},
                         {"coins", account.coins},
                         {"level", account.level},
                         {"exp", account.exp},
                         {"vipLevel", account.vipLevel},
                         {"tickets", account.tickets},
                         {"state", state}});
}

Account fromRecord(const Json& record) {
    const auto state = record["state"].members();
    return {.uid = record["uid"].integer(),
            .key = record["key"].text(),
            .deviceDigest = record["deviceDigest"].text(),
            .facebookId = record["facebookId"].text(),
            .name = record["name"].text(),
            .picture = record["picture"].text(),
            .coins = record["coins"].int64(),
            .level = record["level"].integer(),
            .exp = record["exp"].int64(),
            .vipLevel = record["vipLevel"].integer(),
            .tickets = record["tickets"].integer(),
            .state = {state.begin(), state.end()}};
}

}  // namespace

Accounts::Accounts(Database& database, Transactions& transactions) : database_(database) {
    for (const Json& record : database.loadAll("account")) accounts_.push_back(fromRecord(record));
    // Put back in place, because requests and services hold on to accounts; those made since are let go.
    transactions.trackBy([this] {
        // The outer function copies all accounts, and the one it returns puts that copy back. With
        // three accounts before and one created since, the resize drops the fourth and the copy
        // overwrites the first three where they stand.
        return std::function<void()>([this, before = std::vector(accounts_.begin(), accounts_.end())] {
            accounts_.resize(before.size());
            std::ranges::copy(before, accounts_.begin());
        });
    });
}

Account& Accounts::create(const std::string& deviceId) {
    // Counts on the last account having the highest uid: the first ever gets 100001, the next
    // 100002.
    const int uid = accounts_.empty() ? firstUid : accounts_.back().uid + 1;
    // The device id is as good as a password, so only its digest is kept.
    accounts_.push_back({.uid = uid,
                         .key = randomKey(),
                         .deviceDigest = sha256(deviceId),
                         .name = "Guest " + std::to_string(uid)});
    return accounts_.back();
}

void Accounts::save(const Account& account) {
    database_.save("account", std::to_string(account.uid), toRecord(account));
}

Account* Accounts::byKey(const std::string& key) {
    return findBy(&Account::key, key);
}

Account* Accounts::byDevice(const std::string& deviceId) {
    return findBy(&Account::deviceDigest, sha256(deviceId));
}

Account* Accounts::byFacebookId(const std::string& facebookId) {
    return findBy(&Account::facebookId, facebookId);
}

Account* Accounts::findBy(std::string Account::*field, const std::string& value) {
    const auto found = std::ranges::find(accounts_, value, field);
    // An empty value finds nobody: new accounts have no Facebook id, so an empty one would
    // otherwise match the first of them.
    return value.empty() || found == accounts_.end() ? nullptr : &*found;
}

}  // namespace practice
