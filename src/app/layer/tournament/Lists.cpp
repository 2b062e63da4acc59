/*
 * Shared helpers for windows with lists: a list sized to its place, a row cut down to one part, a
 * lock check, a cup picture, and Query, which holds back a repeat request while one is waiting.
 */
#include "app/layer/tournament/Lists.h"

#include <fmt/format.h>

#include "app/layer/common/Common_Tip.h"
#include "app/publicdata/NetManager.h"

namespace glim {

ScrollList& listIn(Node& place, double pitch) {
    return place.addChild<ScrollList>(0, place.size(), pitch);
}

ListRow::ListRow(std::string_view file, std::string_view part) : Layout(file) {
    // Gathered first, because removing a child while walking children() would change the container
    // under the loop.
    std::vector<Node*> others;
    for (const auto& child : children()) {
        if (child->name() != part) others.push_back(child.get());
    }
    for (Node* other : others) other->removeFromParent();
}

Query::Query(const Owner& window, const char* msgid, std::function<void()> send,
             std::function<void(const Json&)> onReply)
    : Component(window), send_(std::move(send)) {
    netManager().registerMsg(msgid, *this, [this, onReply](const Json& param) {
        inFlight_.cancel();
        onReply(param);
    });
}

bool Query::ask() {
    constexpr Seconds patience = 15s;
    if (inFlight_.active()) return false;
    // The timer does nothing when it ends; it only marks the query as busy. A second ask within 15
    // seconds returns false unless the reply has cancelled the timer.
    inFlight_ = after(patience, [] {});
    send_();
    return true;
}

bool refuseIfLocked(const ThemeGate& gate, int themeId, Node& parent) {
    if (!gate.themeIsLocked(themeId)) return false;
    parent.addChild<Common_Tip>(5, "Theme Locked!", "Upgrade your level to unlock the theme!");
    return true;
}

std::string cupIcon(int place) {
    return fmt::format("icon_cup_{}.png", place);
}

}  // namespace glim
