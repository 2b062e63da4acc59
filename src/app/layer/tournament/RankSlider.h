// The panel left of the reels: the places in this theme's tournament, its pool and its time left.
#pragma once

#include "app/layer/tournament/RankPages.h"
#include "app/layer/tournament/Replies.h"

namespace glim {

class RankSlider : public Layout {
public:
    RankSlider(ThemeGate& scene, int curTheme);

    void initRankList(const Ranking& ranking);

    // Its countdown has reached 0, and it is about to remove itself.
    Event<> timeUp;

private:
    void fitBesideReels();
    std::unique_ptr<Node> makeRow(const RankEntry& entry, bool own) const;
    void showOwnPlace(const Ranking& ranking);
    Task countDown(int timeleft);

    ScrollList& list_;
    Ranking shown_{};
    RankPages pages_;
    Task countdown_;
};

}  // namespace glim
