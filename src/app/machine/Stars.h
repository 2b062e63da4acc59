// Stars light up on some cells and fly one by one to the experience bar, each bringing its share of the
// experience that the reply held back for them. They lie above the HUD.
#pragma once

#include <vector>

#include "app/machine/MachineHost.h"
#include "app/machine/SpinReply.h"
#include "platform/reels/SlotReelWidget.h"
#include "platform/ui/Layout.h"

namespace glim {

// A paid spin's stars: the reply's `addExp`, and the cells that they light up on.
struct StarExperience {
    static constexpr int expPerStar = 100;

    std::int64_t addExp = 0;
    Experience earned;  // the stars' share included
    std::vector<Cell> cells;

    // Takes the stars from the reply, when it `counts` them, and holds their share back from its experience.
    // Throws JsonError.
    static StarExperience hold(SpinReply& reply, bool counts);
    // When the stars bring a new level, part of their share belongs to the old one.
    Experience afterStars(int arrived) const;
};

class Stars : public Node {
public:
    // `image` is what flies; the bar takes each star's share as it arrives.
    Stars(MachineHost& host, StarExperience stars, std::string image);

    // Ends when the last star has arrived.
    Task doStarExpEvent(const ReelGrid& grid);

private:
    void genRandStar(Vec2 pos);
    Task flyToBar(Vec2 from);

    MachineHost& host_;
    StarExperience stars_;
    std::string image_;
    int starcnt_ = 0;
    int startloopcnt_ = 0;  // the loops of all stars since the latest lit up
};

}  // namespace glim
