// The window, or a picture in memory that stands in for it, and the input that comes from it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Current.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Transform.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace glim {

class Painter;
class SoftwarePainter;

struct Input {
    enum class Kind { press, move, release, text, backspace, enter, quit };

    Kind kind;
    Vec2 point;  // in design points
    std::string text;
};

class Display : public Current<Display> {
public:
    struct Options {
        std::string title;
        Size pixels{1136, 640};
        Size design{1136, 640};
        bool windowed = false;
    };

    // Throws when a window is asked for and there is no display.
    explicit Display(const Options& options);
    ~Display();

    Size pixels() const;
    Size design() const { return design_; }
    // From design points to pixels, y down. The picture keeps its proportions and is centred.
    Transform view() const;
    double pixelsPerPoint() const { return view().xAxis.x; }

    std::optional<Input> poll();
    void setTextInput(bool on);

    // The graphics card's where there is one, else our own.
    Painter& painter() const { return *painter_; }
    // Writes the last frame of a display that has no window.
    bool savePng(const std::filesystem::path& file) const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void openWindow(const Options& options);
    void useGraphicsCard();
    // Hands the window the rows that changed, or the whole frame when the window has lost its pixels.
    void show(const Bitmap& frame, std::span<const Bitmap::Rows> changed);
    Vec2 toDesign(int x, int y) const;

    Size pixels_;  // while there is no window to ask
    Size design_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    std::unique_ptr<Painter> painter_;
    SoftwarePainter* software_ = nullptr;  // the painter, when it is ours
    const Bitmap* shown_ = nullptr;
    const SDL_Surface* screen_ = nullptr;  // the window's pixels that it was handed last
};

}  // namespace glim
