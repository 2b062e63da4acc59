// The friends window, where gifts are collected and sent and friends invited, and the lobby's connect button.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/WindowHost.h"
#include "app/publicdata/util/Answer.h"
#include "app/publicdata/util/Facebook.h"
#include "platform/core/Json.h"
#include "platform/ui/ScrollList.h"

namespace glim {

class FacebookWindow : public Window {
public:
    // The token is used when the native side has no fresher one.
    FacebookWindow(WindowHost& lobby, const AccessToken& fb_token);

private:
    enum class FbState { collect = 1, send, invite };

    // A row of either list.
    struct Gift {
        std::string key;
        std::string fbId;  // of the friend that it is sent to
        Coins coins;
        std::string info;
        std::string picture;
        Handle<Button> button = {};  // gone once the row is no longer on show
    };
    using Gifts = std::vector<Gift>;

    static Gift parseReceived(const Json& row);
    static Gift parseSendable(const Json& row);

    void chooseTab(FbState tab);
    void loadList();
    void onList(const Json& reply);
    Button& addRow(const Gift& gift);
    void accept(const Gifts& gifts, Handle<Button> allButton = {});
    void send(const Gifts& gifts, Coins count, Handle<Button> allButton = {});
    void invite();
    void showCanNum(const Json& reply);
    static std::vector<std::string> keysOf(const Gifts& gifts);
    static void disable(const Gifts& gifts, const Handle<Button>& allButton);

    WindowHost& lobby_;
    const std::string pkId_;
    const AccessToken token_;
    ScrollList& list_;
    Handle<Node> spinner_;
    FbState curState_ = FbState::collect;
    Gifts received_;
    Gifts sendable_;
};

// Placed by its centre.
class ButtonFacebook : public Layout {
public:
    explicit ButtonFacebook(const std::function<void()>& callback);
};

}  // namespace glim
