// Nodes that are drawn rather than pictured.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace glim {

// A plain rectangle, placed from its bottom left; as large as the screen until it is given a size.
class ColorBox : public Node {
public:
    explicit ColorBox(Color color = Color::black(), double opacity = 255);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Color color_;
};

// Joined line segments. It fades like any other node.
class Polyline : public Node {
public:
    Polyline(std::vector<Vec2> points, double width, Color color)
        : points_(std::move(points)), width_(width), color_(color) {}

    const std::vector<Vec2>& points() const { return points_; }
    Color color() const { return color_; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    std::vector<Vec2> points_;
    double width_;
    Color color_;
};

// Shows its children only inside a box, which is given in the coordinates that they are placed in.
class RectClip : public Node {
public:
    explicit RectClip(const Rect& window) : window_(window) {}

    const Rect& window() const { return window_; }

protected:
    void drawTree(Canvas& canvas, const Paint& paint) override;

private:
    Rect window_;
};

// Shows its children only inside a convex polygon. Additive children have nothing to add to there.
class PolygonClip : public Node {
public:
    explicit PolygonClip(std::vector<Vec2> corners) : corners_(std::move(corners)) {}

protected:
    void drawTree(Canvas& canvas, const Paint& paint) override;

private:
    std::vector<Vec2> corners_;
};

}  // namespace glim
