// The yardstick for a frame: the same draw calls on SDL's software renderer, with no game around them.
#pragma once

#include <memory>

#include "platform/gfx/SdlPainter.h"
#include "tools/drive/Stopwatch.h"

struct SDL_Surface;

namespace glim::bench {

class BareLoop {
public:
    explicit BareLoop(Size pixels);

    // Records what the running scene draws now, and times playing that back.
    drive::Spent replayScene();

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    SdlPainter painter_;
};

}  // namespace glim::bench
