// What a machine may ask of the scene that hosts it.
#pragma once

#include "app/layer/play/Counters.h"
#include "app/layer/play/ExpBar.h"
#include "app/layer/play/Hud.h"
#include "app/machine/PlayMode.h"

namespace glim {

struct SpinReply;

struct LevelUp {
    int level;
    Coins award;
};

class MachineHost {
public:
    virtual const PlayMode& mode() const = 0;

    // The scene itself, for pop-ups and whatever else lies above the HUD.
    virtual Node& overlay() = 0;
    virtual Hud& hud() = 0;
    virtual Counters& counters() = 0;
    virtual ExpBar& expBar() = 0;

    // A bonus game hides the HUD and the win box, and then whatever else the scene shows round the reels.
    virtual void showUI(bool shown) = 0;
    virtual void showSidePanels(bool shown) = 0;

    // These two end when play may go on.
    virtual Task runLevelUpChain(LevelUp levelUp) = 0;
    virtual Task onShareBigwin(Coins score) = 0;

    // The machine has read it. It may still be dropped, by throwing JsonError.
    virtual void onSpinReply(const SpinReply&) {}
    virtual void onSwipe() = 0;
    // A result of the round has been counted in outside its free spins: the paid spin's, or a bonus game's as
    // it hands over to its big win. A big win, a level-up or a feature may still follow.
    virtual void onResultShown() {}
    // A request got no usable reply in time.
    virtual void onNoReply() = 0;
    // What a feature has been granted was asked for again and again, without a reply. It is still owed.
    virtual void onFeatureUnanswered() = 0;
    // The game waits on the server for what a feature has been granted, and asks again meanwhile.
    virtual void showServerBusy(bool busy) = 0;
    // The server has paid what it owed of a feature of that theme: the player is told before it counts in.
    virtual Task showOwedPayment(int theme, Coins amount) = 0;

protected:
    ~MachineHost() = default;
};

}  // namespace glim
