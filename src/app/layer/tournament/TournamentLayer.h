// The lobby's tournaments window: those that run now on one tab, the places won on the other.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/tournament/Lists.h"

namespace glim {

class TournamentLayer : public Window {
public:
    enum class Tab { tournaments, history };

    TournamentLayer(ThemeGate& lobby, Tab tab);

private:
    void open(Tab tab);
    void showTournaments(const Json& reply);
    void showHistory(const Json& reply);
    void join(int themeId);

    ThemeGate& lobby_;
    ScrollList& list_;
    Query tournaments_;
    Query history_;
    Tab tab_;
};

}  // namespace glim
