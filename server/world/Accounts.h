// Every player's account, held in memory and written through to the database.
#pragma once

#include <deque>
#include <string>

#include "server/world/Account.h"

namespace practice {

class Database;
class Transactions;

class Accounts {
public:
    Accounts(Database& database, Transactions& transactions);

    /// A new account with a random key, for this device.
    Account& create(const std::string& deviceId);
    /// Needed only after changing an account outside its own request or scenario.
    void save(const Account& account);

    // Null when there is none.
    Account* byKey(const std::string& key);
    Account* byDevice(const std::string& deviceId);
    Account* byFacebookId(const std::string& facebookId);

    std::deque<Account>& all() { return accounts_; }

private:
    Account* findBy(std::string Account::*field, const std::string& value);

    Database& database_;
    std::deque<Account> accounts_;  // a deque, so that references stay valid
};

}  // namespace practice
