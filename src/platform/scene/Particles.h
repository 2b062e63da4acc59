// A steady stream of small pictures under gravity, emitted from the node's position.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"

namespace glim {

class Particles : public Node {
public:
    // Drawn anew for each particle, evenly within `variance` of `mean`.
    struct Spread {
        double mean = 0;
        double variance = 0;
    };

    // The defaults make rain.
    struct Emitter {
        std::string image;
        std::size_t capacity = 150;
        double perSecond = 20;
        Spread life{4.5, 0};  // seconds
        Spread startSize{4, 2};
        Spread endSize{4, 2};
        Spread speed{130, 30};
        Spread heading{-90, 5};  // degrees anticlockwise from the right
        Vec2 gravity{10, -10};
        Vec2 scatter;  // variance of the place of birth
    };

    explicit Particles(Emitter emitter);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        double startSize;
        double endSize;
        double life;
        double age = 0;
    };

    void advance(double seconds);

    Emitter emitter_;
    Image image_;
    std::vector<Particle> particles_;
    double due_ = 0;
};

}  // namespace glim
