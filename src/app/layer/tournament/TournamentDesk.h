// The lobby's side of the tournaments: their windows, the count on the mail button and the points notice.
#pragma once

#include "app/layer/common/ThemeGate.h"
#include "app/layer/common/WindowHost.h"
#include "platform/ui/Layout.h"

namespace glim {

class TournamentDesk : public Component {
public:
    TournamentDesk(WindowHost& lobby, ThemeGate& gate);

    // Puts the tournaments button in its place, and asks how many prizes wait behind the mail button.
    void attach(Layout& bars);

    void onTournamentsHistory();

private:
    void onTournaments();
    void onMail();

    WindowHost& lobby_;
    ThemeGate& gate_;
};

}  // namespace glim
