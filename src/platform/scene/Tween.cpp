#include "platform/scene/Tween.h"

#include <utility>

#include "platform/core/Runtime.h"
#include "platform/scene/Node.h"

namespace glim {

class Tween::State : public JobState {
public:
    struct Track {
        Seconds span;
        Ease ease;
        std::function<Apply(Node&)> begin;
        Apply apply;
        bool over = false;
    };

    explicit State(Node& node) : JobState(node), node(node), stepStart_(scheduler().now()) {}

    void step(Scheduler& scheduler) override {
        if (steps.empty()) return finish();
        const Seconds lapStart = stepStart_;
        while (active() && advance(steps[index_], scheduler)) {
            if (++index_ < steps.size()) continue;
            index_ = 0;
            if (lapsLeft > 0 && --lapsLeft == 0) {
                const Scheduler::Moment moment(scheduler, stepStart_);
                return finish();
            }
            if (stepStart_ == lapStart) return;  // a lap that takes no time runs once a frame
        }
    }

    void release() override {
        JobState::release();
        steps.clear();
    }

    Node& node;
    std::vector<std::vector<Track>> steps;
    bool joinNext = false;
    int lapsLeft = 1;

private:
    // True when every track of the step has ended.
    bool advance(std::vector<Track>& tracks, Scheduler& scheduler) {
        Seconds longest{};
        for (Track& track : tracks) {
            longest = std::max(longest, track.span);
            if (track.over) continue;
            if (!track.apply) track.apply = track.begin(node);
            const Seconds end = stepStart_ + track.span;
            track.over = scheduler.reached(end);
            const Scheduler::Moment moment(scheduler, end);
            track.apply(track.over ? 1 : eased(track.ease, (scheduler.frameEnd() - stepStart_) / track.span));
        }
        if (!scheduler.reached(stepStart_ + longest)) return false;

        stepStart_ += longest;
        for (Track& track : tracks) {
            track.apply = {};
            track.over = false;
        }
        return true;
    }

    std::size_t index_ = 0;
    Seconds stepStart_;
};

Tween::Tween(Node& node) : Job(scheduler().add(std::make_shared<State>(node))) {}

Tween::State& Tween::state() const {
    return static_cast<State&>(*state_);
}

Tween& Tween::add(Seconds span, Ease ease, std::function<Apply(Node&)> begin) {
    auto& steps = state().steps;
    if (!std::exchange(state().joinNext, false) || steps.empty()) steps.emplace_back();
    steps.back().push_back({std::max(span, Seconds{}), ease, std::move(begin)});
    return *this;
}

Tween& Tween::with() {
    state().joinNext = true;
    return *this;
}

Tween& Tween::repeat(int times) {
    state().lapsLeft = times == 0 ? 1 : times;
    return *this;
}

Tween& Tween::animate(Seconds span, std::function<void(double)> apply, Ease ease) {
    return add(span, ease, [apply = std::move(apply)](Node&) { return apply; });
}

Tween& Tween::wait(Seconds span) {
    return animate(span, [](double) {});
}

Tween& Tween::moveTo(Vec2 position, Seconds span, Ease ease) {
    return add(span, ease, [position](Node& node) {
        return
            [&node, position, from = node.position()](double t) { node.setPosition(mix(from, position, t)); };
    });
}

// Adds only its own share each frame, so that several moves of one node sum up.
Tween& Tween::moveBy(Vec2 offset, Seconds span, Ease ease) {
    return add(span, ease, [offset](Node& node) {
        return [&node, offset, done = 0.0](double t) mutable {
            node.moveBy(offset * (t - std::exchange(done, t)));
        };
    });
}

Tween& Tween::jumpTo(Vec2 position, double height, int jumps, Seconds span) {
    return add(span, Ease::linear, [=](Node& node) {
        return [=, &node, from = node.position()](double t) {
            const double arc = std::fmod(t * jumps, 1.0);
            node.setPosition(mix(from, position, t) + Vec2{0, height * 4 * arc * (1 - arc)});
        };
    });
}

Tween& Tween::bezierTo(Vec2 control1, Vec2 control2, Vec2 end, Seconds span, Ease ease) {
    return add(span, ease, [=](Node& node) {
        return [=, &node, from = node.position()](double t) {
            const double u = 1 - t;
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

Tween& Tween::scaleTo(double scale, Seconds span, Ease ease) {
    return scaleTo({scale, scale}, span, ease);
}

Tween& Tween::scaleTo(Vec2 scale, Seconds span, Ease ease) {
    return add(span, ease, [scale](Node& node) {
        return [&node, scale, from = node.scale()](double t) { node.setScale(mix(from, scale, t)); };
    });
}

Tween& Tween::rotateTo(double degrees, Seconds span, Ease ease) {
    return add(span, ease, [degrees](Node& node) {
        return
            [&node, degrees, from = node.rotation()](double t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Tween& Tween::rotateBy(double degrees, Seconds span, Ease ease) {
    return add(span, ease, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation()](double t) { node.setRotation(from + degrees * t); };
    });
}

Tween& Tween::fadeTo(double opacity, Seconds span, Ease ease) {
    return add(span, ease, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](double t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Tween& Tween::tintTo(Color tint, Seconds span) {
    return add(span, Ease::linear, [tint](Node& node) {
        return [&node, tint, from = node.tint()](double t) { node.setTint(mix(from, tint, t)); };
    });
}

Tween& Tween::blink(int times, Seconds span) {
    return add(span, Ease::linear, [times](Node& node) {
        return [&node, times, before = node.visible()](double t) {
            node.setVisible(t < 1 ? std::fmod(t * times, 1.0) >= 0.5 : before);
        };
    });
}

Tween& Tween::call(std::function<void()> action) {
    return animate(0s, [action = std::move(action)](double) { guarded(action); });
}

Tween& Tween::show() {
    return call([&node = state().node] { node.setVisible(true); });
}

Tween& Tween::hide() {
    return call([&node = state().node] { node.setVisible(false); });
}

Tween& Tween::remove() {
    return call([&node = state().node] { node.removeFromParent(); });
}

}  // namespace glim
