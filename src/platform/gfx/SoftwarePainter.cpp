#include "platform/gfx/SoftwarePainter.h"

#include <limits>
#include <utility>

namespace glim {
namespace {

// The stretch between the least and the greatest of some numbers.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;

    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    // The first pixel, and the one after the last, whose middles lie in it and between `from` and `to`.
    std::pair<int, int> pixels(double from, double to) const {
        const auto edge = [&](double value) {
            return static_cast<int>(std::clamp(value, from, to) + 0.4999);
        };
        return {edge(low), edge(high)};
    }
};

Extent crossSection(std::span<const Vec2> polygon, double y) {
    Extent extent;
    for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
        // Always from the top, so that the polygons on both sides of an edge round it alike.
        const auto [top, bottom] = std::ranges::minmax(from, to, {}, &Vec2::y);
        if (top.y < y && y <= bottom.y)
            extent.include(mix(top.x, bottom.x, (y - top.y) / (bottom.y - top.y)));
        from = to;
    }
    return extent;
}

// Each pixel of the picture lands on one of the frame, though it may be mirrored.
bool isPixelForPixel(const Transform& place) {
    const auto sizes = [](Vec2 axis) { return Vec2{std::abs(axis.x), std::abs(axis.y)}; };
    return sizes(place.xAxis) == Vec2{1, 0} && sizes(place.yAxis) == Vec2{0, 1} &&
           place.origin == Vec2{std::floor(place.origin.x), std::floor(place.origin.y)};
}

// How far `point` lies to the left of the line along `way`, times its length.
double across(Vec2 way, Vec2 point) {
    return way.x * point.y - way.y * point.x;
}

constexpr int shadesAcross = 255;

// The colours across a line, evenly from its first stop to its last.
std::array<Pixel, shadesAcross + 1> shadesOf(std::span<const ColorStop> stops) {
    std::array<Pixel, shadesAcross + 1> shades;
    for (std::size_t i = 0, next = 1; i < shades.size(); ++i) {
        const double at = mix(stops.front().across, stops.back().across, 1.0 * i / shadesAcross);
        while (next + 1 < stops.size() && stops[next].across < at) ++next;
        const ColorStop &from = stops[next - 1], &to = stops[next];
        const double share = to.across > from.across
                                 ? std::clamp((at - from.across) / (to.across - from.across), 0.0, 1.0)
                                 : 1;
        shades[i] = Bitmap::pack(
            mix(from.color, to.color, share),
            static_cast<std::uint32_t>(std::lround(mix(1.0 * from.alpha, 1.0 * to.alpha, share))));
    }
    return shades;
}

}  // namespace

void SoftwarePainter::addRows(std::span<const Vec2> polygon, int piece) {
    Extent height;
    for (const Vec2 corner : polygon) height.include(corner.y);
    const auto [top, bottom] = height.pixels(clip_.origin.y, clip_.origin.y + clip_.size.height);
    std::size_t pixels =
        spans_.empty() ? 0 : spans_.back().offset + (spans_.back().right - spans_.back().left);
    for (int y = top; y < bottom; ++y) {
        const auto [left, right] = crossSection(polygon, y + 0.5001).pixels(clip_.left(), clip_.right());
        if (left < right) {
            spans_.push_back({y, left, right, piece, pixels});
            pixels += right - left;
        }
    }
}

template <class Visit>
void SoftwarePainter::visitRows(Visit visit) {
    const std::size_t pixels =
        spans_.empty() ? 0 : spans_.back().offset + (spans_.back().right - spans_.back().left);
    // Many rows are shared out in parts of about the same number of pixels.
    constexpr std::size_t pixelsInAPart = 12'000;
    const int parts = static_cast<int>(std::min<std::size_t>(workers_.size(), pixels / pixelsInAPart + 1));
    while (scratch_.size() < static_cast<std::size_t>(parts))
        scratch_.emplace_back(frame_.width + pixelsAtOnce);
    const auto visitPart = [&](int part) {
        const std::size_t from = pixels * part / parts, to = pixels * (part + 1) / parts;
        auto span = std::ranges::lower_bound(spans_, from, {}, [](const Span& each) { return each.offset; });
        const std::span<Pixel> scratch = scratch_[part];
        for (; span != spans_.end() && span->offset < to; ++span) {
            visit(Row{.first = {span->left + 0.5, span->y + 0.5},
                      .target = {&frame_.pixels[span->y * frame_.width + span->left],
                                 static_cast<std::size_t>(span->right - span->left)},
                      .piece = span->piece,
                      .offset = span->offset,
                      .scratch = scratch});
        }
    };
    if (parts == 1) return visitPart(0);
    workers_.run(parts, visitPart);
}

template <class Visit, class Prepare>
void SoftwarePainter::eachRow(std::span<const Vec2> polygon, Visit visit, Prepare prepare) {
    spans_.clear();
    addRows(polygon);
    prepare(spans_.empty() ? 0 : spans_.back().offset + (spans_.back().right - spans_.back().left));
    visitRows(visit);
}

void SoftwarePainter::begin(Size pixels) {
    frame_.width = static_cast<int>(pixels.width);
    frame_.height = static_cast<int>(pixels.height);
    frame_.pixels.resize(frame_.width * frame_.height);
    std::ranges::fill(frame_.pixels, 0);
    for (auto& scratch : scratch_) scratch.resize(frame_.width + pixelsAtOnce);
    clip_ = {{}, pixels};
    filteredRows_.nextFrame();
}

void SoftwarePainter::setClip(const Rect& box) {
    clip_ = box.intersection({{}, {frame_.width, frame_.height}});
    if (clip_.empty()) clip_ = {};
}

void SoftwarePainter::fill(const Rect& box, Ink ink) {
    const Pixel color = Bitmap::pack(std::exchange(ink.color, Color::white()), 255);
    eachRow(cornersOf(box.size, {.origin = box.origin}),
            [&](const Row& row) { fillRow(color, row.target, ink); });
}

void SoftwarePainter::draw(const std::shared_ptr<const Texture>& texture, const Rect& region,
                           const Transform& place, Ink ink) {
    const Bitmap& bitmap = texture->bitmap();
    const Transform back = place.inverse();
    const bool covers = bitmap.opaque && ink.changesNothing();
    const auto layOn = [&](const Pixel* source, std::span<Pixel> target) {
        if (covers) {
            std::copy_n(source, target.size(), target.data());
        } else {
            blendRow(source, target, ink);
        }
    };

    if (isPixelForPixel(place)) {
        eachRow(cornersOf(region.size, place), [&](const Row& row) {
            const Pixel* const texel = &bitmap.at(region.origin + back(row.first));
            if (back.xAxis.x >= 0) return layOn(texel, row.target);
            if (covers) return reverseRow(texel, row.target);
            reverseRow(texel, row.scratch.first(row.target.size()));
            layOn(row.scratch.data(), row.target);
        });
        return;
    }

    const FilteredRows::Kept kept = filteredRows_.find(texture, {texture.get(), region, place, clip_});
    const auto prepare = [&](std::size_t pixels) {
        if (kept.pixels && !kept.complete) kept.pixels->resize(pixels);
    };
    eachRow(
        cornersOf(region.size, place),
        [&](const Row& row) {
            const std::size_t length = row.target.size();
            if (kept.complete && row.offset + length <= kept.pixels->size())
                return layOn(kept.pixels->data() + row.offset, row.target);

            const std::size_t groups = (length + pixelsAtOnce - 1) / pixelsAtOnce;
            sampleRow(bitmap, region, back(row.first), back.xAxis, row.scratch.first(groups * pixelsAtOnce));
            if (kept.pixels && !kept.complete && row.offset + length <= kept.pixels->size())
                std::copy_n(row.scratch.data(), length, kept.pixels->data() + row.offset);
            layOn(row.scratch.data(), row.target);
        },
        prepare);
}

void SoftwarePainter::shade(std::span<const Vertex> triangles) {
    for (std::size_t i = 2; i < triangles.size(); i += 3)
        shadeTriangle(triangles[i - 2], triangles[i - 1], triangles[i]);
}

void SoftwarePainter::shadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Transform place{b.at - a.at, c.at - a.at, a.at};
    if (std::abs(place.determinant()) < 1e-6) return;
    const Transform toShares = place.inverse();  // how much of b, and of c, a point has

    eachRow(std::array{a.at, b.at, c.at}, [&](const Row& row) {
        Vec2 share = toShares(row.first);
        const auto between = [&](int ofA, int ofB, int ofC) {
            return std::clamp(static_cast<int>(ofA + (ofB - ofA) * share.x + (ofC - ofA) * share.y), 0, 255);
        };
        for (std::size_t i = 0; i < row.target.size(); ++i, share = share + toShares.xAxis) {
            const Color color =
                Color::rgb(between(a.color.r, b.color.r, c.color.r), between(a.color.g, b.color.g, c.color.g),
                           between(a.color.b, b.color.b, c.color.b));
            row.scratch[i] = Bitmap::pack(color, between(a.alpha, b.alpha, c.alpha));
        }
        blendRow(row.scratch.data(), row.target, {});
    });
}

// Each piece of the line is one polygon, in which a pixel's colour is looked up by how far across the line it
// lies. Pieces meet at the bends on a shared edge.
void SoftwarePainter::stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                             std::span<const ColorStop> stops) {
    if (stops.size() < 2 || stops.back().across <= stops.front().across) return;
    const auto shades = shadesOf(stops);
    const double low = stops.front().across, high = stops.back().across;
    struct Piece {
        Vec2 from, way;
        double scale;
    };
    std::vector<Piece> pieces;
    spans_.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], way = points[i] - from;
        const double width = across(way, sides[i - 1]);
        if (std::abs(width) < 1e-6) continue;
        pieces.push_back({from, way, shadesAcross / ((high - low) * width)});
        addRows(std::array{from + sides[i - 1] * low, points[i] + sides[i] * low, points[i] + sides[i] * high,
                           from + sides[i - 1] * high},
                static_cast<int>(pieces.size()) - 1);
    }
    // The pieces share no pixel, so all their rows are drawn at once.
    const double offset = low * shadesAcross / (high - low);
    visitRows([&](const Row& row) {
        const Piece& piece = pieces[row.piece];
        double shade = across(piece.way, row.first - piece.from) * piece.scale - offset + 0.5;
        for (std::size_t x = 0; x < row.target.size(); ++x, shade -= piece.way.y * piece.scale)
            row.scratch[x] = shades[std::clamp(static_cast<int>(shade), 0, shadesAcross)];
        blendRow(row.scratch.data(), row.target, {});
    });
}

// The polygon's pixels are taken aside, drawn on there, and put back.
void SoftwarePainter::mask(std::span<const Vec2> polygon, const std::function<void()>& content) {
    const auto changeOver = [&] {
        std::swap(aside_, frame_);
        eachRow(polygon, [&](const Row& row) {
            std::copy_n(&aside_.at(row.first), row.target.size(), row.target.data());
        });
    };
    if (aside_.width != frame_.width || aside_.height != frame_.height) aside_ = frame_;
    changeOver();
    content();
    changeOver();
}

}  // namespace glim
