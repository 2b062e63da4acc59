// Draws through an SDL renderer, and so on the graphics card.
#pragma once

#include <map>

#include "platform/gfx/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace glim {

// The renderer must outlive it.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void begin(Size pixels) override;
    void present() override;
    void setClip(const Rect& box) override;
    void fill(const Rect& box, Ink ink) override;
    void draw(const std::shared_ptr<const Texture>& texture, const Rect& region, const Transform& place,
              Ink ink) override;
    void shade(std::span<const Vertex> triangles) override;
    void mask(std::span<const Vec2> polygon, const std::function<void()>& content) override;

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Uploaded = std::unique_ptr<SDL_Texture, Destroy>;

    Uploaded create(int access, Size size) const;
    SDL_Texture* uploaded(const std::shared_ptr<const Texture>& texture);

    SDL_Renderer* renderer_;
    Size pixels_;
    Rect clip_;
    std::map<std::weak_ptr<const Texture>, Uploaded, std::owner_less<>> textures_;
    Uploaded aside_;  // as large as the frame: a mask's content is drawn here first
};

}  // namespace glim
