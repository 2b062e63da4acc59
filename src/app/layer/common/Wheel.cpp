#include "app/layer/common/Wheel.h"

#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr double speedUp = 0.2;
constexpr double topSpeed = 15;
constexpr double slack = 1e-6;  // sums of tenths miss the round values that they are compared with

struct Stepper {
    WheelMotion motion;
    double speed = 0;
    bool braking = false;

    // True on the frame that ends the stepping.
    bool step(Node& disk) {
        const double angle = disk.rotation() + speed;
        disk.setRotation(angle);
        speed = braking ? speed - motion.deceleration : std::min(speed + speedUp, topSpeed);
        if (angle - motion.targetangle >= motion.stopFrom - slack) return true;
        if (braking && atFloor()) return true;
        braking = angle >= motion.brakeangle - topSpeed - slack;
        return false;
    }

    bool atFloor() const {
        return motion.belowFloor ? speed < motion.speedFloor - slack : speed <= motion.speedFloor + slack;
    }
};

}  // namespace

int sectorUnderPointer(double rotation, int sectors, int atRest) {
    const auto passed = static_cast<int>(std::lround(rotation * sectors / 360));
    return ((sectors - passed % sectors) % sectors + atRest - 1) % sectors + 1;
}

Task spinWheel(Node& disk, WheelMotion motion) {
    Stepper stepper{motion};
    // Stepped once a frame from the frame after the start, as a per-frame schedule is.
    co_await waitUntil(
        [&, started = false]() mutable { return std::exchange(started, true) && stepper.step(disk); });

    const Seconds perDegree = scheduler().frameTime() / stepper.speed;
    co_await disk.tween()
        .rotateTo(motion.targetangle, std::abs(motion.targetangle - disk.rotation()) * perDegree)
        .rotateTo(motion.targetangle + motion.overshoot, motion.overshoot * perDegree)
        .rotateTo(motion.targetangle, 2.5 * motion.overshoot * perDegree);
}

}  // namespace glim
