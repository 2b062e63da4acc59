// The three pages behind the rank panel. Each asks the server afresh whenever it is opened.
#pragma once

#include "app/layer/tournament/Lists.h"
#include "app/layer/tournament/Replies.h"

namespace glim {

class RankPages {
public:
    // Numbered as in the layout.
    enum class Page { prizes = 1, topThree, switchGame };

    RankPages(Layout& panel, ThemeGate& scene, int curTheme);

    void open(Page page);

private:
    void showPrizes(const Json& reply);
    void showTopThree(const Json& reply);
    void showThemes(const Json& reply);
    std::unique_ptr<Node> makeThemeRow(std::size_t index);
    void switchTo(int themeId);

    Layout& panel_;
    ThemeGate& scene_;
    ScrollList& prizeList_;
    ScrollList& topThreeList_;
    ScrollList& themeList_;
    Query prizes_;
    Query topThree_;
    Query themes_;
    std::vector<PlacePrize> prizeTable_;
    std::vector<int> themeIds_;
};

}  // namespace glim
