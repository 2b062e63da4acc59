// Everything that can be drawn, behind one small interface.
#pragma once

#include <functional>
#include <span>

#include "platform/gfx/Display.h"
#include "platform/gfx/Painter.h"

namespace glim {

// How something is drawn; a node hands its own on to its children.
struct Paint {
    Transform transform;  // to pixels
    Color tint = Color::white();
    double alpha = 1;
    bool grey = false;
    bool additive = false;
};

class Canvas {
public:
    Canvas(const Display& display, Painter& painter) : display_(display), painter_(painter) {}

    // Clears the frame, and gives the paint whose coordinates are design points.
    Paint begin();

    void draw(const Image& image, const Rect& box, const Paint& paint);
    // The border, `inset` wide, keeps its size while the middle stretches.
    void drawFrame(const Image& image, const Rect& box, double inset, const Paint& paint);
    void fill(const Rect& box, Color color, const Paint& paint);
    void stroke(std::span<const Vec2> points, double width, Color color, const Paint& paint);

    // Cuts what `content` draws at an upright box. Clips nest.
    void clip(const Rect& box, const Paint& paint, const std::function<void()>& content);
    // Cuts it at a convex polygon. Masks do not nest.
    void mask(std::span<const Vec2> polygon, const Paint& paint, const std::function<void()>& content);

    int drawCalls() const { return drawCalls_; }

private:
    void setClip(const Rect& pixels);

    const Display& display_;
    Painter& painter_;
    Rect clip_;
    int drawCalls_ = 0;
};

}  // namespace glim
