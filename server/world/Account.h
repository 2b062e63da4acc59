// Everything that the server remembers about one player.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/world/Types.h"

namespace practice {

struct Account {
    int uid = 0;
    std::string key;  // the "pkId" that every request must carry
    std::string deviceDigest;
    std::string facebookId;
    std::string name;
    std::string picture;

    Coins coins = 100'000;
    int level = 1;
    std::int64_t exp = 0;  // within the current level
    int vipLevel = 0;
    int tickets = 0;  // for the King of Gamblers

    /// Each service's own record under its own name; saved with the account.
    std::map<std::string, Json> state;

    /// The theme being played, 0 in the lobby. Not saved.
    int theme = 0;

    /// The picture as replies carry it: left out when there is none.
    std::optional<std::string> avatar() const {
        return picture.empty() ? std::nullopt : std::optional(picture);
    }
};

}  // namespace practice
