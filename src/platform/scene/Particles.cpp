/*
 * Emits particles at a steady rate, ages them each frame and draws them along their paths.
 * advance() changes the list; draw() only reads it, working out size and place from each
 * particle's age.
 */
#include "platform/scene/Particles.h"

#include "platform/core/Runtime.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Images.h"

namespace glim {
namespace {

double roll(Particles::Spread spread) {
    return dice().real(spread.mean - spread.variance, spread.mean + spread.variance);
}

}  // namespace

// The image name is read from emitter_, which is filled first because it is declared before
// image_; the parameter has been moved from.
Particles::Particles(Emitter emitter) : emitter_(std::move(emitter)), image_(images().get(emitter_.image)) {
    eachFrame([this](Seconds frameTime) { advance(frameTime.count()); });
}

void Particles::advance(double seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The fraction left in due_ carries over: 20 a second over 0.125 s makes 2.5, so two now and
    // half kept. At capacity a due particle is dropped, not put off.
    for (due_ += seconds * emitter_.perSecond; due_ >= 1; --due_) {
        if (particles_.size() >= emitter_.capacity) continue;
        const double heading = roll(emitter_.heading) * std::numbers::pi / 180;
        particles_.push_back({.start = {roll({0, emitter_.scatter.x}), roll({0, emitter_.scatter.y})},
                              .velocity = Vec2{std::cos(heading), std::sin(heading)} * roll(emitter_.speed),
                              .startSize = roll(emitter_.startSize),
                              .endSize = roll(emitter_.endSize),
                              .life = roll(emitter_.life)});
    }
}

void Particles::draw(Canvas& canvas, const Paint& paint) {
    for (const Particle& particle : particles_) {
        const double t = particle.age;
        // The test for t > 0 keeps a newborn with a life of 0 from dividing 0 by 0.
        const double side = mix(particle.startSize, particle.endSize, t > 0 ? t / particle.life : 0);
        const Vec2 center = particle.start + particle.velocity * t + emitter_.gravity * (t * t / 2);
        if (side > 0) canvas.draw(image_, {center - Vec2{side, side} * 0.5, {side, side}}, paint);
    }
}

}  // namespace glim
