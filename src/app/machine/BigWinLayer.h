// The big-win show: a fanfare, then the title while the score counts up, then the score's jump into the win
// box. A touch cuts it short. It lies on the machine or the play scene, as the theme's style says, and
// removes itself at its end.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/machine/MachineHost.h"
#include "app/machine/SpinReply.h"
#include "app/machine/Theme.h"

namespace glim {

struct BigWin {
    enum class Origin { spin, freeSpins, bonus, reSpins };

    Origin origin;
    BigWinClass size;
    Coins score;
    Seconds delay{};
    std::optional<Earned> deferred;  // a result that the show itself hands to the counters
};

class BigWinLayer : public BaseLayer {
public:
    BigWinLayer(MachineHost& host, const BigWinStyle& style, BigWin win);
    ~BigWinLayer() override;

    // Apart from the constructor, because it runs the stages below.
    void start() { show_ = run(); }
    void onTouchEnded(const Touch&) override { haltBigWin(); }

    Event<> landed;  // the score is in the win box

protected:
    // What comes before the fanfare.
    virtual Task prelude() { return {}; }
    // The title has just been made; when `halted`, in place of whatever was still to come.
    virtual void onTitle(Armature& /*title*/, Label& /*score*/, bool /*halted*/) {}

    const BigWinStyle& style() const { return style_; }
    void dim();

private:
    Task run();
    void haltBigWin();
    Task quickStop();
    void showResult();
    void showTitle(bool halted);
    Task playTitle();
    Task afterLoops(Task title);
    Task afterCount(Job counted);
    void sendTitleOff();
    Task jump();
    BigWinStyle::LocksButtons locksButtons() const {
        const auto& bonus = style_.bonusLocksButtons;
        return bonus && win_.origin == BigWin::Origin::bonus ? *bonus : style_.locksButtons.value();
    }
    // The title disappears in its own time, not when the score jumps.
    bool titleToItsEnd() const { return style_.titleRunsItsCourse || style_.titlePlaysOn; }
    const BigWinStyle::Title& movements() const {
        return win_.size == BigWinClass::mega ? style_.mega : style_.big;
    }

    MachineHost& host_;
    const BigWinStyle& style_;
    BigWin win_;
    Handle<Node> backdrop_;
    Handle<Armature> title_;
    Handle<Label> score_;  // on the scene, so that it can land on the win box
    Handle<Node> plate_;
    CountUp count_;
    Task show_;
    Job titleOff_;  // the title's disappear
    Task titleCourse_;
    bool mayHalt_;
    bool begun_ = false;
    bool halted_ = false;
};

}  // namespace glim
