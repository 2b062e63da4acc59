// The lobby's tournaments window: those that run now on one tab, the places won on the other.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/tournament/Lists.h"
#include "app/layer/tournament/Replies.h"

namespace glim {

class TournamentLayer : public Window {
public:
    enum class Tab { tournaments, history };

    TournamentLayer(ThemeGate& lobby, Tab tab);

private:
    void open(Tab tab);
    void showTournaments(const Json& reply);
    void showHistory(const Json& reply);
    std::unique_ptr<Node> makeTournamentRow(std::size_t index);
    std::unique_ptr<Node> makeHistoryRow(std::size_t index) const;
    void join(int themeId);

    ThemeGate& lobby_;
    ScrollList& list_;
    Query tournaments_;
    Query history_;
    Tab tab_;
    std::vector<RunningTournament> running_;
    Seconds runningSince_{};  // when their times were told
    std::vector<PlaceWon> won_;
};

}  // namespace glim
