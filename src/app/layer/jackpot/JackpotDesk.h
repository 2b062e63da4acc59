// The lobby's side of the jackpots: the badges on the covers, the bet window and news of other players' wins.
#pragma once

#include "app/layer/jackpot/JackpotReadyLayer.h"

namespace glim {

class JackpotCover;

class JackpotDesk : public Component {
public:
    JackpotDesk(Node& lobby, ThemeGate& gate);

    void setPools(std::vector<JackpotPool> pools) { pools_ = std::move(pools); }

    // Neither does anything for a theme without a jackpot; offerBets then gives false.
    void addBadge(Node& coverFrame, int themeId);
    bool offerBets(int themeId);

private:
    const JackpotPool* themeIsJackpot(int themeId) const;
    void updateJackpotPool(int themeId, Coins pool);

    Node& lobby_;
    ThemeGate& gate_;
    std::vector<JackpotPool> pools_;
    std::map<int, std::vector<Handle<JackpotCover>>> badges_;  // by theme, which may have several covers
};

}  // namespace glim
