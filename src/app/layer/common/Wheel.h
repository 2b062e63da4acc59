// The motion of every prize wheel. It is counted in frames, so the path is the same at any frame rate.
#pragma once

#include "platform/scene/Node.h"

namespace glim {

// Angles are the disk's accumulated rotation in degrees, clockwise; speeds are degrees a frame.
struct WheelMotion {
    double targetangle = 0;
    double brakeangle = targetangle - 820.8;
    double deceleration = 0.14;
    // The stepping ends when the brake has brought it down to this speed (or below it, where `belowFloor`)...
    double speedFloor = 1;
    bool belowFloor = false;
    // ...or when it is this far past the target (negative: short of it).
    double stopFrom = -15;
    // It swings this far past the target, and slowly back.
    double overshoot = 15;
};

// Nine turns, and on until the pointer shows `sector` (from 1) of a disk whose sectors follow clockwise and
// whose picture has `atRest` under the pointer.
constexpr double wheelRestAngle(int sector, int sectors, int atRest = 1) {
    return 3600 - (sector - atRest) * 360.0 / sectors;
}

// Full speed until 1125 degrees short of the target, then a gentle brake that ends in a crawl, and one last
// creep onto it at the crawl's own speed.
constexpr WheelMotion crawlOnto(double target) {
    return {.targetangle = target,
            .brakeangle = target - 1125,
            .deceleration = 0.1,
            .speedFloor = 0.2,
            .belowFloor = true,
            .stopFrom = 0,
            .overshoot = 0};
}

// The sector that the pointer shows at that rotation.
int sectorUnderPointer(double rotation, int sectors, int atRest = 1);

// Speeds the disk up from where it stands, brakes, and ends with it exactly on the target.
Task spinWheel(Node& disk, WheelMotion motion);

}  // namespace glim
