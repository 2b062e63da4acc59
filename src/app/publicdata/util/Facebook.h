// Facebook's dialogs on the native side, and the game server's bookkeeping of gifts and invitations.
#pragma once

#include "app/publicdata/util/Answer.h"
#include "app/publicdata/util/Servlet.h"

namespace glim {

// A request leaves it out when the native side has given none.
using AccessToken = std::optional<std::string>;

struct FbUser {
    std::string id;
    std::string name;
    std::string picture;  // its address

    // Throws JsonError.
    static FbUser parse(const Json& user);
};

class Facebook {
public:
    // The dialogs. Where there is no native side they fail at once. Several ids are joined by commas.
    static void loginFacebook(const Owner& owner, Answer<FbUser> answer);
    static AccessToken queryFbToken();
    static void shareMsgToFB(const std::string& title, const std::string& desc, int themeId,
                             const Owner& owner, std::function<void(bool shared)> answer);
    static void sendCoin(const std::string& fbUserIds, Coins coinNum, const Owner& owner,
                         std::function<void(bool sent)> answer);
    // These two answer with the friends that were invited.
    static void sendInvitableFriends(const std::string& inviteFBids, const std::string& message,
                                     const std::string& title, const Owner& owner, Answer<Json> answer);
    static void showInviteView(const Owner& owner, Answer<Json> answer);

    // The server's side. A request is made even if `owner` goes meanwhile. A JsonError out of an answer
    // marks the reply as malformed: it is logged and dropped.
    void queryCanSendUser(const std::string& pkId, const AccessToken& accessToken, const Owner& owner,
                          Answer<Json> answer);
    void sendCoinToServer(const std::string& pkId, const std::vector<std::string>& sendPkIds,
                          const Owner& owner, Answer<Json> answer = {});
    void queryUserInbox(const std::string& pkId, const AccessToken& accessToken, const Owner& owner,
                        Answer<Json> answer);
    void receiveSend(const std::string& pkId, const AccessToken& accessToken,
                     const std::vector<std::string>& itemPkIds, const Owner& owner, Answer<Json> answer);
    void sendInviteFBIdToServer(const std::string& pkId, const Json& fbIds, const Owner& owner,
                                Answer<Json> answer = {});

private:
    void post(std::initializer_list<Json::Member> fields, const Owner& owner, Answer<Json> answer);

    Servlet social_{"Facebook"};
};

}  // namespace glim
