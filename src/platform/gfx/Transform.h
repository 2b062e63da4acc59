// A two-dimensional affine map.
#pragma once

#include <numbers>

#include "platform/core/Geometry.h"

namespace glim {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales and turns (clockwise) about `pivot`, and puts the pivot at `position`.
    static Transform place(Vec2 position, Vec2 scale = {1, 1}, double degrees = 0, Vec2 pivot = {}) {
        const double radians = degrees * std::numbers::pi / 180;
        const double sin = degrees == 0 ? 0 : std::sin(radians);
        const double cos = degrees == 0 ? 1 : std::cos(radians);
        Transform result{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, {}};
        result.origin = position - result(pivot);
        return result;
    }

    Vec2 operator()(Vec2 point) const {
        return {origin.x + xAxis.x * point.x + yAxis.x * point.y,
                origin.y + xAxis.y * point.x + yAxis.y * point.y};
    }

    // The upright box round a mapped one.
    Rect operator()(const Rect& box) const {
        const Vec2 half{std::abs(xAxis.x) * box.size.width + std::abs(yAxis.x) * box.size.height,
                        std::abs(xAxis.y) * box.size.width + std::abs(yAxis.y) * box.size.height};
        return {(*this)(box.center()) - half * 0.5, {half.x, half.y}};
    }

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        const Transform linear{xAxis, yAxis, {}};
        return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
    }

    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    Transform inverse() const {
        const double scale = 1 / determinant();
        Transform result{Vec2{yAxis.y, -xAxis.y} * scale, Vec2{-yAxis.x, xAxis.x} * scale, {}};
        result.origin = result(origin) * -1;
        return result;
    }
};

}  // namespace glim
