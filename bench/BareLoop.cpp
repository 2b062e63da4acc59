/*
 * Draws the running scene once into a list of stored calls, then plays that list twice on a
 * software renderer whose surface lies in plain memory. The first playback warms up the textures
 * and the second is timed, so the scene's own work in producing the calls stays out of the figure.
 */
#include "bench/BareLoop.h"

#include <SDL.h>

#include "platform/scene/Stage.h"

namespace glim::bench {
namespace {

// A painter that paints nothing, and can repeat its calls to another.
class Recording : public Painter {
public:
    void playOn(Painter& painter) const {
        for (const auto& call : calls_) call(painter);
    }

    void begin(Size pixels) override { keep(&Painter::begin, pixels); }
    void present() override { keep(&Painter::present); }
    void setClip(const Rect& box) override { keep(&Painter::setClip, box); }
    void fill(const Rect& box, Ink ink) override { keep(&Painter::fill, box, ink); }
    void draw(const std::shared_ptr<const Texture>& texture, const Rect& region, const Transform& place,
              Ink ink) override {
        keep(&Painter::draw, texture, region, place, ink);
    }
    // The span points at the caller's memory, which may be gone by playback, so the vertices are
    // copied into a vector.
    void shade(std::span<const Vertex> triangles) override {
        keep(&Painter::shade, std::vector(triangles.begin(), triangles.end()));
    }
    // The yardstick is spared the cutting, which only makes it harder to meet.
    void mask(std::span<const Vec2>, const std::function<void()>& content) override { content(); }

private:
    // Everything is captured by value, so a stored call outlives the one that made it, and a kept
    // texture pointer holds its texture until the recording goes.
    void keep(auto method, auto... arguments) {
        calls_.push_back([=](Painter& painter) { (painter.*method)(arguments...); });
    }

    std::vector<std::function<void(Painter&)>> calls_;
};

}  // namespace

// Surface, renderer and painter are built in that order and destroyed in reverse, so the renderer
// goes before the surface it draws on.
BareLoop::BareLoop(Size pixels)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                              static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888),
               SDL_FreeSurface),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
      painter_(renderer_.get()) {
    if (!renderer_) throw std::runtime_error(SDL_GetError());
}

drive::Spent BareLoop::replayScene() {
    Recording recording;
    Canvas canvas(stage().display(), recording);
    stage().scene().render(canvas, canvas.begin());
    recording.present();

    recording.playOn(painter_);  // this uploads the textures
    return drive::timed([&] { recording.playOn(painter_); });
}

}  // namespace glim::bench
