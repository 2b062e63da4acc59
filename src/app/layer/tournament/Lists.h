// What the tournament windows' lists have in common.
#pragma once

#include "app/layer/common/ThemeGate.h"
#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"

namespace glim {

// A list that fills this node of a layout.
ScrollList& listIn(Node& place, double pitch);

// One part of a layout that holds several kinds of row, placed by its centre.
class ListRow : public Layout {
public:
    ListRow(std::string_view file, std::string_view part);
};

// A request that is not sent again while its reply is awaited. The wait has an end, since a lost connection
// takes the reply with it.
class Query : public Component {
public:
    Query(const Owner& window, const char* msgid, std::function<void()> send,
          std::function<void(const Json&)> onReply);

    // False when it was not sent.
    bool ask();

private:
    std::function<void()> send_;
    Job inFlight_;
};

// Tells the player, above `parent`, if the theme is locked.
bool refuseIfLocked(const ThemeGate& gate, int themeId, Node& parent);

constexpr int placesWithCup = 3;
std::string cupIcon(int place);

}  // namespace glim
