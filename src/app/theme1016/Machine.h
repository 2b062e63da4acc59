// What is the ninja's own: the reshuffle and the stars of paid spins, the long wild and the darts of free
// spins.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/machine/Stars.h"

namespace glim::theme1016 {

class Machine : public SlotMachineLayer {
public:
    Machine();

private:
    // What a reply announces for after the reels have stopped. The King of Gamblers ignores it.
    struct Events {
        bool reshuffle = false;
        StarExperience stars;
    };

    void onSpinStart(SpinKind kind) override;
    void readReply(SpinReply& reply) override;
    Task holdReels() override;
    Task onReelsAtRest() override;
    Task onLinesDrawn() override;

    Task gunToRandomWild();
    Task throwDart(Vec2 point);
    Task reshuffle();
    Task sendStars();

    Events events_;
    Handle<Armature> longWildEft_;
};

}  // namespace glim::theme1016
