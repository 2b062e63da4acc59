/*
 * Shows the game's frames in a window, or keeps them in memory without one, and turns window
 * events into input. The constructor prefers a painter on an SDL renderer; failing that, a
 * software painter hands its finished frames to show(). view() maps design points to pixels and
 * toDesign() goes back through its inverse, so drawing and mouse agree at every window size. SDL's
 * video system starts in openWindow() and ends with the window.
 */
#include "platform/gfx/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/gfx/SdlPainter.h"
#include "platform/gfx/SoftwarePainter.h"

namespace glim {
namespace {

// Undoes openWindow(): the window has to go before the video system it belongs to.
void closeWindow(SDL_Window* window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Without a display SDL falls back on a driver that shows nothing; that is only right when it was asked for.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Lends SDL a frame's pixels, for it to read.
auto surfaceOf(const Bitmap& frame) {
    // The surface borrows the pixels, so the frame must outlive it. The const_cast is there
    // because SDL takes a plain pointer, and the surface may only be a source. RGB888 has the
    // layout of Pixel but ignores the alpha byte, so a blit copies without blending.
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels.data()), frame.width, frame.height,
                                           32, frame.width * 4, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
}

}  // namespace

Display::Display(const Options& options)
    : pixels_(options.pixels),
      design_(options.design),
      window_(nullptr, closeWindow),
      renderer_(nullptr, SDL_DestroyRenderer) {
    if (options.windowed) {
        openWindow(options);
        useGraphicsCard();
    }
    // Reached with no painter when there is no window or no renderer could be made. painter_ owns
    // the software painter; software_ is a second, plain pointer to it for repaint requests.
    if (!painter_) {
        auto software = std::make_unique<SoftwarePainter>(
            [this](const Bitmap& frame, std::span<const Bitmap::Rows> changed) { show(frame, changed); });
        software_ = software.get();
        painter_ = std::move(software);
    }
}

Display::~Display() = default;

void Display::openWindow(const Options& options) {
    // Wayland's library prints a complaint of its own when it is probed on a machine without a desktop.
    const bool desktop =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // The order matters: the environment is checked before SDL probes anything, and the driver can
    // be asked for only once video has started.
    if (!desktop || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || showsNothing()) {
        throw std::runtime_error("no display to open a window on");
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.pixels.width),
                                   static_cast<int>(options.pixels.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    // SDL may switch text input on along with video; here it stays off until setTextInput() asks
    // for it.
    SDL_StopTextInput();
}

void Display::useGraphicsCard() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // At default priority a driver named in the environment wins over opengles2. If that is
    // "software", no renderer is made, painter_ stays empty and the constructor falls back on
    // SoftwarePainter.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_DEFAULT);
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != std::string_view("software"))
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (renderer_) painter_ = std::make_unique<SdlPainter>(renderer_.get());
    // Else SDL would load OpenGL just to put our frames in the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Asked of the window each time, since it can be resized and may have more pixels than the options
// requested.
Size Display::pixels() const {
    if (!window_) return pixels_;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {width, height};
}

Transform Display::view() const {
    const auto [width, height] = pixels();
    // The smaller ratio fits the whole design in, with equal margins on the other axis. A design
    // of 1000 by 500 in 1200 by 800 pixels gets scale 1.2 and margins 0 and 100. Design y points
    // up, so y = 0 lands on pixel row 700 and y = 500 on row 100.
    const double scale = std::min(width / design_.width, height / design_.height);
    const Vec2 margin{std::floor((width - design_.width * scale) / 2),
                      std::floor((height - design_.height * scale) / 2)};
    return {{scale, 0}, {0, -scale}, {margin.x, height - margin.y}};
}

// Mouse positions come in window points, which can be larger than pixels: in a window 800 points
// and 1600 pixels wide, x = 100 is pixel 200. The ratio of the widths serves for both axes.
Vec2 Display::toDesign(int x, int y) const {
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
    return view().inverse()(Vec2{x, y} * (static_cast<double>(pixels) / points));
}

std::optional<Input> Display::poll() {
    using enum Input::Kind;
    // Returns at the first event that means something and leaves the rest queued for the next
    // call. Other events are dropped and the loop goes on, so an empty result means that the queue
    // has run out, or that there is no window.
    for (SDL_Event event; window_ && SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return Input{quit};
            case SDL_MOUSEMOTION: return Input{move, toDesign(event.motion.x, event.motion.y)};
            case SDL_TEXTINPUT: return Input{text, {}, event.text.text};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // This break leaves the switch, not the loop: other buttons are skipped.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return Input{event.button.state == SDL_PRESSED ? press : release,
                             toDesign(event.button.x, event.button.y)};
            case SDL_WINDOWEVENT:
                // What the window showed may be gone, and a new size asks for a new frame anyway.
                if (software_ && event.window.event != SDL_WINDOWEVENT_MOVED) software_->repaintEverything();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) return Input{backspace};
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                    return Input{enter};
                break;
        }
    }
    return std::nullopt;
}

void Display::setTextInput(bool on) {
    if (window_) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Display::show(const Bitmap& frame, std::span<const Bitmap::Rows> changed) {
    // Only the address is kept, so the frame must still exist when savePng() reads it. It is set
    // before the window check so that saving works without a window too.
    shown_ = &frame;
    if (!window_) return;
    // Fetched for every frame, because SDL replaces the surface when the window's size changes.
    SDL_Surface* const screen = SDL_GetWindowSurface(window_.get());
    if (!screen) fail("cannot draw");
    // A window's new pixels are handed the whole frame.
    const Bitmap::Rows whole{0, frame.height};
    // The pointer differs on a new surface, which holds none of the earlier rows, so the painter's
    // list of changes would not be enough.
    if (std::exchange(screen_, screen) != screen) changed = {&whole, 1};
    if (changed.empty()) return;
    const auto source = surfaceOf(frame);
    std::vector<SDL_Rect> rects;
    for (const auto [top, bottom] : changed) {
        // Rows 10 to 14 become a strip at y = 10, 4 high. SDL writes the clipped area back into
        // the target rectangle, hence the separate copy.
        SDL_Rect from{0, top, frame.width, bottom - top}, to = from;
        SDL_BlitSurface(source.get(), &from, screen, &to);
        rects.push_back(from);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

// False as well when no frame has come through show(), which only the software painter is given.
bool Display::savePng(const std::filesystem::path& file) const {
    return shown_ && IMG_SavePNG(surfaceOf(*shown_).get(), file.c_str()) == 0;
}

}  // namespace glim
