// The window, or a picture in memory that stands in for it, and the input that comes from it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Current.h"
#include "platform/gfx/Transform.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace glim {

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

    Size design() const { return design_; }
    // From design points to pixels, y down. The picture keeps its proportions and is centred.
    Transform view() const;
    double pixelsPerPoint() const { return view().xAxis.x; }

    std::optional<Input> poll();
    void setTextInput(bool on);
    void present();
    bool savePng(const std::filesystem::path& file) const;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool isSoftware() const { return software_; }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void openWindow(const Options& options);
    Vec2 toDesign(int x, int y) const;

    Size design_;
    bool software_ = true;
    Owned<SDL_Window> window_;
    Owned<SDL_Surface> surface_;
    Owned<SDL_Renderer> renderer_;
};

}  // namespace glim
