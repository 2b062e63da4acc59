// Points, boxes and colours. Lengths are design points, and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glim {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    // A constructor rather than an aggregate, so that whole numbers convert inside braces.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W width, H height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    // Measured from the bottom left corner: 200 by 100 gives (100, 50), to which Rect::center adds
    // its origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;  // bottom left
    Size size;

    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.width; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    // One flat or negative side is enough.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    // All four edges count as inside, so boxes that share an edge both contain the points on it.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Takes the higher of the low edges and the lower of the high ones: 0 to 10 with 6 to 20 gives
    // origin 6, width 4. For 0 to 10 with 15 to 20 the width would be -5, so it becomes 0 and the
    // result is empty.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    // The casts keep the low eight bits without clamping: 256 becomes 0.
    static constexpr Color rgb(int r, int g, int b) {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }
    // Relies on rgb dropping the higher bits: for 0x336699 the green argument is 0x3366, of which
    // 0x66 remains.
    static constexpr Color hex(int rrggbb) { return rgb(rrggbb >> 16, rrggbb >> 8, rrggbb); }
    static constexpr Color white() { return hex(0xffffff); }
    static constexpr Color black() { return hex(0x000000); }

    // Tints: white leaves a colour as it is and black gives black. Division rounds down, so 128
    // times 128 gives 64.
    constexpr Color operator*(Color other) const {
        return rgb(r * other.r / 255, g * other.g / 255, b * other.b / 255);
    }
    constexpr bool operator==(const Color&) const = default;
};

// A share of 0 gives from and 1 gives to. Shares outside that range extrapolate: from 0 to 10 at
// 1.5 gives 15.
constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

constexpr Color mix(Color from, Color to, double share) {
    const auto channel = [share](double a, double b) {
        // Clamped because an extrapolated channel would wrap around in its byte. Adding 0.5 rounds
        // to the nearest: 0 to 255 at 0.5 gives 127.5, stored as 128.
        return static_cast<int>(std::clamp(mix(a, b, share), 0.0, 255.0) + 0.5);
    };
    return Color::rgb(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b));
}

}  // namespace glim
