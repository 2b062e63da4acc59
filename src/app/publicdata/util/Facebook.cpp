/*
 * Joins two separate channels. The static methods open dialogs through the native bridge,
 * describing each call both as a Java method and as a name with named arguments; the others send
 * JSON to the game server through post() and the one servlet. Neither channel starts the other: a
 * gift sent in a dialog reaches the server's books only if the caller also calls
 * sendCoinToServer(). The token from queryFbToken() is what the requests with an accessToken
 * expect.
 */
#include "app/publicdata/util/Facebook.h"

#include <fmt/format.h>

#include "app/publicdata/Config.h"
#include "app/publicdata/util/NativeSide.h"

namespace glim {
namespace {

// Passes the JSON on without checking its shape, so a reader of the answer must do that. A failed
// call and a text that is no JSON both arrive as nothing. The answer is called unchecked and must
// not be empty.
NativeCallback invitedFriends(const Owner& owner, Answer<Json> answer) {
    return {owner, [answer = std::move(answer)](const std::string& text) { answer(nativeJson(text)); }};
}

// For dialogs where only success counts: any text other than nativeFailure means true, and its
// content is not read. Here too the answer must not be empty.
NativeCallback dialogOutcome(const Owner& owner, std::function<void(bool)> answer) {
    return {owner, [answer = std::move(answer)](const std::string& text) { answer(text != nativeFailure); }};
}

}  // namespace

// Only the id is required. A missing name or picture becomes an empty text, so a sparse profile
// can still log in.
FbUser FbUser::parse(const Json& user) {
    return {user["id"].text(), user["name"].text(""), user["picture"]["data"]["url"].text("")};
}

void Facebook::loginFacebook(const Owner& owner, Answer<FbUser> answer) {
    // The same callback goes into both forms of the call, so the answer takes the same path
    // whichever form is used.
    const NativeCallback callback = nativeAnswer(owner, std::move(answer));
    nativeBridge().call({FaceBookUtil, "login", "(I)V", {callback}},
                        {"loginFacebook", {{"listener", callback}}});
}

AccessToken Facebook::queryFbToken() {
    return nativeBridge().call({FaceBookUtil, "queryCurAccessToken", "()Ljava/lang/String;"},
                               {"queryFbToken"});
}

void Facebook::shareMsgToFB(const std::string& title, const std::string& desc, int themeId,
                            const Owner& owner, std::function<void(bool)> answer) {
    const NativeCallback callback = dialogOutcome(owner, std::move(answer));
    const std::string& link = config().Global_strAppLinkUrl;
    // Each theme has its own picture on the game server: theme 12 gives "sharePic/jpcover_12.JPG".
    const std::string picture = gameServerUrl(fmt::format("sharePic/jpcover_{}.JPG", themeId));
    nativeBridge().call({FaceBookUtil,
                         "shareMsgToFB",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                         {title, desc, link, picture, callback}},
                        {"shareMsgToFB",
                         {{"listener", callback},
                          {"title", title},
                          {"desc", desc},
                          {"appLinkUrl", link},
                          {"picUrl", picture}}});
}

// Opens the dialog only and tells the game server nothing. In the Java call the callback comes
// first, while the other dialogs here put it last; the "I" that opens the signature has to move
// with it.
void Facebook::sendCoin(const std::string& fbUserIds, Coins coinNum, const Owner& owner,
                        std::function<void(bool)> answer) {
    const NativeCallback callback = dialogOutcome(owner, std::move(answer));
    // Both forms take the count as text, so it is not held to the 32 bits of a Java int.
    const std::string coins = std::to_string(coinNum);
    const std::string message = "Send you a coin gift!";
    const std::string title = "Coin Gift!";
    nativeBridge().call({FaceBookUtil,
                         "sendCoin",
                         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {callback, fbUserIds, coins, message, title}},
                        {"sendCoin",
                         {{"listener", callback},
                          {"fbUserIds", fbUserIds},
                          {"coinNum", coins},
                          {"message", message},
                          {"title", title}}});
}

void Facebook::sendInvitableFriends(const std::string& inviteFBids, const std::string& message,
                                    const std::string& title, const Owner& owner, Answer<Json> answer) {
    // The answer can hold fewer friends than inviteFBids names, or nothing, so what was invited
    // should be read from it and not from the request.
    const NativeCallback callback = invitedFriends(owner, std::move(answer));
    nativeBridge().call(
        {FaceBookUtil,
         "sendInvitableFriends",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {inviteFBids, message, title, callback}},
        {"sendInvitableFriends",
         {{"listener", callback}, {"inviteFBids", inviteFBids}, {"message", message}, {"title", title}}});
}

void Facebook::showInviteView(const Owner& owner, Answer<Json> answer) {
    const NativeCallback callback = invitedFriends(owner, std::move(answer));
    const std::string message = "Come Play with me";
    const std::string title = "Slots Vantorrel";
    // The Java method is called "sendshowInviteView", unlike the named form; each string has to
    // match its own native side. No ids are passed, in contrast to sendInvitableFriends().
    nativeBridge().call({FaceBookUtil,
                         "sendshowInviteView",
                         "(Ljava/lang/String;Ljava/lang/String;I)V",
                         {message, title, callback}},
                        {"showInviteView", {{"listener", callback}, {"message", message}, {"title", title}}});
}

void Facebook::queryCanSendUser(const std::string& pkId, const AccessToken& accessToken, const Owner& owner,
                                Answer<Json> answer) {
    // The servlet has one address for all of these requests, and "act" tells them apart. Each
    // method in this class uses its own number, so a new request needs one that is not taken.
    post({{"act", 1}, {"pkId", pkId}, {"access_token", accessToken}}, owner, std::move(answer));
}

void Facebook::sendCoinToServer(const std::string& pkId, const std::vector<std::string>& sendPkIds,
                                const Owner& owner, Answer<Json> answer) {
    // The ids go out as a JSON array, whereas the dialogs take several ids as one text joined by
    // commas.
    post({{"act", 2}, {"pkId", pkId}, {"sendPkIds", sendPkIds}}, owner, std::move(answer));
}

void Facebook::queryUserInbox(const std::string& pkId, const AccessToken& accessToken, const Owner& owner,
                              Answer<Json> answer) {
    post({{"act", 3}, {"pkId", pkId}, {"access_token", accessToken}}, owner, std::move(answer));
}

void Facebook::receiveSend(const std::string& pkId, const AccessToken& accessToken,
                           const std::vector<std::string>& itemPkIds, const Owner& owner,
                           Answer<Json> answer) {
    // The token and the list of items travel together here; the other requests carry one or the
    // other.
    post({{"act", 4}, {"pkId", pkId}, {"access_token", accessToken}, {"itemPkIds", itemPkIds}}, owner,
         std::move(answer));
}

void Facebook::sendInviteFBIdToServer(const std::string& pkId, const Json& fbIds, const Owner& owner,
                                      Answer<Json> answer) {
    // The value is posted as it is given, so its shape is up to the caller.
    post({{"act", 6}, {"pkId", pkId}, {"fbIds", fbIds}}, owner, std::move(answer));
}

// The list only refers to an array that lives in the calling expression, so it must be turned into
// a Json before this returns and cannot be kept for later.
void Facebook::post(std::initializer_list<Json::Member> fields, const Owner& owner, Answer<Json> answer) {
    const auto hear = [answer = std::move(answer)](const std::optional<Json>& reply) {
        // An empty answer is allowed, as two of the requests default to it; the reply is then
        // ignored. The answer runs inside readReply() so that a JsonError it throws while picking
        // the reply apart is caught there. A request without a reply calls it with nothing.
        if (answer) readReply("Facebook", [&] { answer(reply); });
    };
    social_.post(Json::object(fields), {owner, hear});
}

}  // namespace glim
