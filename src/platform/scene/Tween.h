// Motion that reads as a sentence and ends with its node:
//
//     coin.tween().wait(0.3s).show().moveTo(counter, 1s).with().rotateBy(360, 1s).remove();
//
// Steps follow one another, and each starts from where the node then is. A tween can be awaited.
#pragma once

#include <functional>

#include "platform/core/Geometry.h"
#include "platform/core/Job.h"
#include "platform/scene/Ease.h"

namespace glim {

class Node;

class Tween : public Job {
public:
    explicit Tween(Node& node);

    // The next step starts together with the last one.
    Tween& with();

    Tween& wait(Seconds span);
    Tween& moveTo(Vec2 position, Seconds span, Ease ease = Ease::linear);
    Tween& moveBy(Vec2 offset, Seconds span, Ease ease = Ease::linear);
    Tween& jumpTo(Vec2 position, double height, int jumps, Seconds span);
    Tween& bezierTo(Vec2 control1, Vec2 control2, Vec2 end, Seconds span, Ease ease = Ease::linear);
    Tween& scaleTo(double scale, Seconds span, Ease ease = Ease::linear);
    Tween& scaleTo(Vec2 scale, Seconds span, Ease ease = Ease::linear);
    // Angles are not wrapped: from 350 to 10 is most of a turn backwards.
    Tween& rotateTo(double degrees, Seconds span, Ease ease = Ease::linear);
    Tween& rotateBy(double degrees, Seconds span, Ease ease = Ease::linear);
    Tween& fadeTo(double opacity, Seconds span, Ease ease = Ease::linear);
    Tween& fadeIn(Seconds span) { return fadeTo(255, span); }
    Tween& fadeOut(Seconds span) { return fadeTo(0, span); }
    Tween& tintTo(Color tint, Seconds span);
    Tween& blink(int times, Seconds span);
    // Calls `apply` every frame with the eased share of the way, and last with 1.
    Tween& animate(Seconds span, std::function<void(double)> apply, Ease ease = Ease::linear);

    Tween& show();
    Tween& hide();
    Tween& call(std::function<void()> action);
    Tween& remove();

    // The whole chain, that many times in all.
    Tween& repeat(int times);
    Tween& forever() { return repeat(-1); }

private:
    using Apply = std::function<void(double)>;
    class State;

    // `begin` runs when the step starts, and gives the function that moves it on.
    Tween& add(Seconds span, Ease ease, std::function<Apply(Node&)> begin);
    State& state() const;
};

}  // namespace glim
