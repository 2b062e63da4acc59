// What stands on the lobby's pages, as the page file says: theme slots and banners, and what a tap on each
// does.
#pragma once

#include <map>

#include "app/layer/lobby/Carousel.h"
#include "app/layer/lobby/ThemeSlot.h"
#include "app/machine/PlayMode.h"
#include "app/scenes/lobby/HallReply.h"

namespace glim {

class LevelScene;

// This application has a machine for it.
bool canPlay(int themeId, const PlayMode& mode = PlayMode::coins);

class ThemePages : public Component {
public:
    ThemePages(LevelScene& lobby, Layout& layout);

    int curpage() const { return carousel_.curpage(); }
    // Null for a theme that is on no page.
    ThemeSlot* slotOf(int themeId) const;

private:
    std::string slotText(int page, int slot) const;
    void fillSlot(Node& page, Vec2 center, const std::string& text);
    void addTheme(Node& page, Vec2 center, int themeId);
    Task showAdverts(Node& page, Vec2 center);
    void onTap(Vec2 point);
    void onSlotTapped(const std::string& text);

    LevelScene& lobby_;
    const Json file_;
    const Json levelNames_;
    Carousel& carousel_;
    std::map<int, ThemeSlot*> slots_;
    std::optional<Product> curGiftData_;
};

}  // namespace glim
