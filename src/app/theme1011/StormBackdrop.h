// The storm behind the temple through a free-spin round: at random intervals the sky darkens, lightning
// flashes with a clap of thunder, and the whole machine shakes. It ends with its node.
#pragma once

#include "app/machine/ReelView.h"

namespace glim::theme1011 {

class StormBackdrop : public Node {
public:
    static constexpr Seconds firstFlash = 2s;
    static constexpr Seconds fewestBetween = 4s;
    static constexpr Seconds mostBetween = 7s;

    // `shaken` is the machine; `home` is where every shake leaves it.
    StormBackdrop(Node& shaken, Vec2 home);

private:
    Task rage();
    void makeLightenEft();
    void shakeScreen();

    Node& shaken_;
    const Vec2 home_;
    Sprite& blackbg_;
    Armature& bg_anim_;
};

}  // namespace glim::theme1011
