#include "platform/gfx/SoftwarePainter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <optional>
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

// The edges of a polygon that rows cross, each from its top down: where a row crosses it is worked out with
// one multiplication. The few edges of a picture, a line's piece or a triangle are kept on the stack.
class Edges {
public:
    explicit Edges(std::span<const Vec2> polygon) {
        if (polygon.size() > few_.size()) many_.resize(polygon.size());
        Edge* const first = polygon.size() > few_.size() ? many_.data() : few_.data();
        Edge* last = first;
        for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
            // Always from the top, so that the polygons on both sides of an edge round it alike.
            const auto [top, bottom] = std::ranges::minmax(from, to, {}, &Vec2::y);
            if (top.y < bottom.y) *last++ = {top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y)};
            from = to;
        }
        edges_ = {first, last};
    }

    Extent crossSection(double y) const {
        Extent extent;
        for (const Edge& edge : edges_) {
            if (edge.top < y && y <= edge.bottom) extent.include(edge.x + (y - edge.top) * edge.slope);
        }
        return extent;
    }

private:
    struct Edge {
        double top, bottom, x, slope;  // x at the top, and its change a unit further down
    };
    std::array<Edge, 8> few_;
    std::vector<Edge> many_;
    std::span<const Edge> edges_;
};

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

void SoftwarePainter::begin(Size pixels) {
    if (pixels != now_.size) everything_ = true;
    frame_.width = static_cast<int>(pixels.width);
    frame_.height = static_cast<int>(pixels.height);
    frame_.pixels.resize(frame_.width * frame_.height);
    clip_ = {{}, pixels};
    painted_ = false;
    keptPictures_.nextFrame();
    keptLines_.nextFrame();

    const int bands = std::max(1, (frame_.height + rowsInABand_ - 1) / rowsInABand_);
    bands_.resize(bands);
    for (int i = 0; i < bands; ++i) {
        Band& band = bands_[i];
        band.top = frame_.height * i / bands;
        band.bottom = frame_.height * (i + 1) / bands;
        band.scratch.resize(frame_.width + pixelsAtOnce);
    }
    std::swap(now_, before_);
    now_.clear(bands_.size());
    now_.size = pixels;
}

void SoftwarePainter::Recording::clear(std::size_t bands) {
    commands.clear();
    points.clear();
    vertices.clear();
    stops.clear();
    shades.clear();
    inBand.resize(bands);
    for (auto& commands : inBand) commands.clear();
}

void SoftwarePainter::present() {
    if (!std::exchange(painted_, true)) {
        findChanges();
        // The bands that took longest the last time are handed out first, so that no thread is left with a
        // long one at the end while the others wait.
        std::ranges::stable_sort(changedBands_, std::greater(), [&](int band) { return bands_[band].cost; });
        workers_.run(static_cast<int>(changedBands_.size()), [&](int band) {
            Band& painted = bands_[changedBands_[band]];
            const auto start = std::chrono::steady_clock::now();
            paintBand(painted);
            painted.cost = std::chrono::steady_clock::now() - start;
        });
    }
    show_(frame_, changedRows_);
}

void SoftwarePainter::repaintEverything() {
    everything_ = true;
    painted_ = false;
}

void SoftwarePainter::findChanges() {
    changedBands_.clear();
    changedRows_.clear();
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        Band& band = bands_[i];
        band.afresh = everything_;
        band.same = everything_ ? 0 : sameAsBefore(i);
        if (!everything_ && band.same == now_.inBand[i].size() && band.same == before_.inBand[i].size())
            continue;
        if (everything_) {
            band.windows.assign(1, {0, frame_.width});
        } else {
            findWindows(i);
        }
        changedBands_.push_back(static_cast<int>(i));
        if (!changedRows_.empty() && changedRows_.back().bottom == band.top) {
            changedRows_.back().bottom = band.bottom;
        } else {
            changedRows_.push_back({band.top, band.bottom});
        }
    }
    everything_ = false;
}

std::size_t SoftwarePainter::sameAsBefore(std::size_t band) const {
    const auto &mine = now_.inBand[band], &theirs = before_.inBand[band];
    std::size_t same = 0;
    while (same < mine.size() && same < theirs.size() &&
           now_.paintsAsIn(before_, now_.commands[mine[same]], before_.commands[theirs[same]]))
        ++same;
    return same;
}

// A pixel that no drawing between the same ones touches is drawn over by the same drawings, in the same
// order, as in the frame before, and keeps its colour. Windows close together are painted as one.
void SoftwarePainter::findWindows(std::size_t index) {
    Band& band = bands_[index];
    const auto &mine = now_.inBand[index], &theirs = before_.inBand[index];
    std::size_t tail = 0;
    while (tail < mine.size() - band.same && tail < theirs.size() - band.same &&
           now_.paintsAsIn(before_, now_.commands[mine[mine.size() - 1 - tail]],
                           before_.commands[theirs[theirs.size() - 1 - tail]]))
        ++tail;
    band.windows.clear();
    const auto add = [&](const Recording& recording, const std::vector<std::uint32_t>& commands) {
        for (std::size_t i = band.same; i + tail < commands.size(); ++i) {
            const Command& command = recording.commands[commands[i]];
            const auto [first, last] = blocksOf(command);
            band.windows.push_back({first * columnsInABlock, std::min(frame_.width, last * columnsInABlock)});
        }
    };
    add(now_, mine);
    add(before_, theirs);
    std::ranges::sort(band.windows, {}, &Columns::left);
    constexpr int gapWorthAWindow = 32;
    std::size_t kept = 0;
    for (const Columns& window : band.windows) {
        if (kept > 0 && window.left <= band.windows[kept - 1].right + gapWorthAWindow) {
            band.windows[kept - 1].right = std::max(band.windows[kept - 1].right, window.right);
        } else {
            band.windows[kept++] = window;
        }
    }
    band.windows.resize(kept);
}

std::pair<int, int> SoftwarePainter::blocksOf(const Command& command) const {
    const int left = std::max(0, command.left - 1), right = std::min(frame_.width, command.right + 1);
    return {left / columnsInABlock, (right + columnsInABlock - 1) / columnsInABlock};
}

template <class Item>
bool SoftwarePainter::Recording::sameItems(const Recording& other, Stretch mine, Stretch theirs,
                                           std::vector<Item> Recording::*items) const {
    const auto& a = this->*items;
    const auto& b = other.*items;
    return mine.size == theirs.size &&
           std::equal(a.begin() + mine.first, a.begin() + mine.first + mine.size, b.begin() + theirs.first,
                      [](const Item& x, const Item& y) {
                          if constexpr (std::is_same_v<Item, Vec2>) {
                              return x == y;
                          } else if constexpr (std::is_same_v<Item, Vertex>) {
                              return x.at == y.at && x.color == y.color && x.alpha == y.alpha;
                          } else {
                              return x.across == y.across && x.color == y.color && x.alpha == y.alpha;
                          }
                      });
}

// A picture never changes, and the frame before still holds its own: the same one is at the same address.
bool SoftwarePainter::Recording::paintsAsIn(const Recording& other, const Command& mine,
                                            const Command& theirs) const {
    if (mine.clip != theirs.clip || mine.top != theirs.top || mine.bottom != theirs.bottom ||
        mine.what.index() != theirs.what.index())
        return false;
    const auto sameInk = [](const Ink& a, const Ink& b) {
        return a.color == b.color && a.alpha == b.alpha && a.additive == b.additive;
    };
    const auto samePoints = [&](Stretch a, Stretch b) { return sameItems(other, a, b, &Recording::points); };
    return std::visit(
        [&]<class What>(const What& a) {
            const What& b = std::get<What>(theirs.what);
            if constexpr (std::is_same_v<What, Fill>) {
                return a.box == b.box && a.color == b.color && sameInk(a.ink, b.ink);
            } else if constexpr (std::is_same_v<What, Draw>) {
                return a.texture == b.texture && a.region == b.region && a.place.xAxis == b.place.xAxis &&
                       a.place.yAxis == b.place.yAxis && a.place.origin == b.place.origin &&
                       sameInk(a.ink, b.ink);
            } else if constexpr (std::is_same_v<What, Shade>) {
                return sameItems(other, a.triangles, b.triangles, &Recording::vertices);
            } else if constexpr (std::is_same_v<What, Line>) {
                return samePoints(a.points, b.points) && samePoints(a.sides, b.sides) &&
                       sameItems(other, a.stops, b.stops, &Recording::stops);
            } else {
                return a.ends == b.ends && samePoints(a.polygon, b.polygon);
            }
        },
        mine.what);
}

void SoftwarePainter::setClip(const Rect& box) {
    clip_ = box.intersection({{}, {frame_.width, frame_.height}});
    if (clip_.empty()) clip_ = {};
}

SoftwarePainter::Box SoftwarePainter::boxOf(std::span<const Vec2> polygon) const {
    Extent height, width;
    for (const Vec2 corner : polygon) {
        height.include(corner.y);
        width.include(corner.x);
    }
    const auto [top, bottom] = height.pixels(clip_.origin.y, clip_.origin.y + clip_.size.height);
    const auto [left, right] = width.pixels(clip_.left(), clip_.right());
    return {top, bottom, left, right};
}

int SoftwarePainter::bandAt(int row) const {
    int band = std::clamp(row * static_cast<int>(bands_.size()) / std::max(1, frame_.height), 0,
                          static_cast<int>(bands_.size()) - 1);
    while (band > 0 && bands_[band].top > row) --band;
    while (band + 1 < static_cast<int>(bands_.size()) && bands_[band].bottom <= row) ++band;
    return band;
}

bool SoftwarePainter::record(std::span<const Vec2> outline, decltype(Command::what) what) {
    const Box box = boxOf(outline);
    if (box.top >= box.bottom || box.left >= box.right) return false;
    const auto index = static_cast<std::uint32_t>(now_.commands.size());
    now_.commands.push_back({clip_, box.top, box.bottom, box.left, box.right, std::move(what)});
    for (int band = bandAt(box.top), last = bandAt(box.bottom - 1); band <= last; ++band)
        now_.inBand[band].push_back(index);
    return true;
}

SoftwarePainter::Stretch SoftwarePainter::keep(std::span<const Vec2> points) {
    auto& kept = now_.points;
    const Stretch stretch{kept.size(), points.size()};
    kept.insert(kept.end(), points.begin(), points.end());
    return stretch;
}

void SoftwarePainter::fill(const Rect& box, Ink ink) {
    const Pixel color = Bitmap::pack(std::exchange(ink.color, Color::white()), 255);
    record(cornersOf(box.size, {.origin = box.origin}), Fill{box, color, ink});
}

void SoftwarePainter::draw(const std::shared_ptr<const Texture>& texture, const Rect& region,
                           const Transform& place, Ink ink) {
    const std::optional<Pixel> uniform = texture->uniform();
    if (!record(cornersOf(region.size, place),
                Draw{texture, &texture->bitmap(), region, place, ink, {}, uniform}))
        return;
    // Only a picture that shows is looked up among those kept, or kept; one of a single pixel needs none.
    if (!uniform && !isPixelForPixel(place))
        std::get<Draw>(now_.commands.back().what).kept =
            keptPictures_.find({texture, region, place, clip_}, bands_.size());
}

void SoftwarePainter::shade(std::span<const Vertex> triangles) {
    auto& vertices = now_.vertices;
    const Stretch stretch{vertices.size(), triangles.size() - triangles.size() % 3};
    if (stretch.size == 0) return;
    vertices.insert(vertices.end(), triangles.begin(), triangles.begin() + stretch.size);
    outline_.clear();
    for (const Vertex& vertex : triangles) outline_.push_back(vertex.at);
    record(outline_, Shade{stretch});
}

// Each piece of the line is one polygon, in which a pixel's colour is looked up by how far across the line it
// lies. Pieces meet at the bends on a shared edge.
void SoftwarePainter::stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                             std::span<const ColorStop> stops) {
    if (stops.size() < 2 || stops.back().across <= stops.front().across || points.size() < 2) return;
    const double low = stops.front().across, high = stops.back().across;
    outline_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        outline_.push_back(points[i] + sides[i] * low);
        outline_.push_back(points[i] + sides[i] * high);
    }
    const Kept kept = keptLines_.find({points, sides.first(points.size()), stops, clip_}, bands_.size());
    const Stretch along = keep(points), across = keep(sides.first(points.size()));
    const Stretch colourStops{now_.stops.size(), stops.size()};
    now_.stops.insert(now_.stops.end(), stops.begin(), stops.end());
    if (!record(outline_, Line{along, across, colourStops, {}, low, high, kept})) return;

    // The colours across are looked up unless every band that the line touches has kept its rows.
    const Command& command = now_.commands.back();
    bool allKept = kept.complete;
    for (int band = bandAt(command.top); allKept && band <= bandAt(command.bottom - 1); ++band)
        allKept = !(*kept.bands)[band].empty();
    if (allKept) return;
    const auto shades = shadesOf(stops);
    std::get<Line>(now_.commands.back().what).shades = {now_.shades.size(), shades.size()};
    now_.shades.insert(now_.shades.end(), shades.begin(), shades.end());
}

void SoftwarePainter::mask(std::span<const Vec2> polygon, const std::function<void()>& content) {
    if (aside_.width != frame_.width || aside_.height != frame_.height) {
        aside_.width = frame_.width;
        aside_.height = frame_.height;
        aside_.pixels.resize(frame_.pixels.size());
    }
    // Every band follows the change of target, whatever rows the polygon covers.
    const auto change = [&](bool ends) {
        const auto index = static_cast<std::uint32_t>(now_.commands.size());
        now_.commands.push_back({clip_, 0, frame_.height, 0, frame_.width, Mask{keep(polygon), ends}});
        for (auto& commands : now_.inBand) commands.push_back(index);
    };
    change(false);
    content();
    change(true);
}

// Painting, band by band.

// Whether the command writes every pixel of the band whatever lies beneath it.
bool SoftwarePainter::coversBand(const Command& command, const Band& band) const {
    const auto covers = [&](const Rect& box) {
        return box.left() <= 0 && box.right() >= frame_.width && box.origin.y <= band.top &&
               box.origin.y + box.size.height >= band.bottom;
    };
    if (!covers(command.clip)) return false;
    if (const auto* fill = std::get_if<Fill>(&command.what))
        return fill->ink.changesNothing() && covers(fill->box);
    const auto* draw = std::get_if<Draw>(&command.what);
    return draw && draw->bitmap->opaque && draw->ink.changesNothing() && draw->place.xAxis.y == 0 &&
           draw->place.yAxis.x == 0 && covers(draw->place(Rect{{}, draw->region.size}));
}

// What the last drawing that covers the band, outside a mask, is drawn over does not show, and is skipped.
// Each block of columns keeps its pixels after the drawings that were as in the frame before there, so that
// the next frame, if they are as before again, puts them back and paints only what follows: the same steps on
// the same pixels. A figure that sways at the side of the reels then costs its own columns, not theirs.
void SoftwarePainter::paintBand(Band& band) {
    band.target = &frame_;
    const std::vector<std::uint32_t>& commands = now_.inBand[&band - bands_.data()];
    const std::optional<std::size_t> cover = findCover(band, commands);
    findChangedBlocks(band);
    planRuns(band, cover, commands.size());
    band.fromScratch =
        std::ranges::none_of(band.runs, [](const Run& run) { return run.ground == Run::Ground::putBack; });
    layGround(band);

    std::size_t first = commands.size();
    for (const Run& run : band.runs) first = std::min<std::size_t>(first, run.start);
    band.windows.clear();
    for (std::size_t i = first; i < commands.size(); ++i) {
        keepRuns(band, i);
        openRuns(band, i);
        const Command& command = now_.commands[commands[i]];
        if (!touchesWindows(band, command)) continue;
        const double top = std::max<double>(command.clip.origin.y, band.top);
        const double bottom = std::min<double>(command.clip.origin.y + command.clip.size.height, band.bottom);
        band.clip = {{command.clip.origin.x, top}, {command.clip.size.width, std::max(0.0, bottom - top)}};
        std::visit([&](const auto& what) { paint(band, what); }, command.what);
    }
    keepRuns(band, commands.size());
}

std::optional<std::size_t> SoftwarePainter::findCover(Band& band,
                                                      std::span<const std::uint32_t> commands) const {
    band.maskFree.resize(commands.size() + 1);
    std::optional<std::size_t> cover;
    int masks = 0;
    std::uint32_t free = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (masks == 0) free = static_cast<std::uint32_t>(i);
        band.maskFree[i] = free;
        const Command& command = now_.commands[commands[i]];
        if (const auto* mask = std::get_if<Mask>(&command.what)) {
            masks += mask->ends ? -1 : 1;
        } else if (masks == 0 && coversBand(command, band)) {
            cover = i;
        }
    }
    band.maskFree.back() = masks == 0 ? static_cast<std::uint32_t>(commands.size()) : free;
    return cover;
}

// Drawings are compared with those in the same places of the frame before's list: in a block of columns that
// none of the differing ones touches before the one found, the pixels after that many drawings are as they
// were.
void SoftwarePainter::findChangedBlocks(Band& band) {
    const std::size_t index = &band - bands_.data();
    const auto& mine = now_.inBand[index];
    const auto count = static_cast<std::uint32_t>(mine.size());
    int unmarked = blocksAcross();
    band.changedAt.assign(unmarked, band.afresh ? 0 : count);
    if (band.afresh) return;  // the frame before may have had other bands, or none
    const auto& theirs = before_.inBand[index];
    const auto mark = [&](const Command& command, std::uint32_t at) {
        const auto [first, last] = blocksOf(command);
        for (int block = first; block < last; ++block) {
            if (band.changedAt[block] == count) band.changedAt[block] = at, --unmarked;
        }
    };
    for (std::size_t i = band.same; i < mine.size() && unmarked > 0; ++i) {
        const Command& command = now_.commands[mine[i]];
        if (i < theirs.size()) {
            const Command& before = before_.commands[theirs[i]];
            if (now_.paintsAsIn(before_, command, before)) continue;
            mark(before, static_cast<std::uint32_t>(i));
        }
        mark(command, static_cast<std::uint32_t>(i));
    }
}

void SoftwarePainter::planRuns(Band& band, std::optional<std::size_t> cover, std::size_t count) {
    const std::size_t pixels = static_cast<std::size_t>(band.bottom - band.top) * frame_.width;
    if (band.afresh || band.settled.size() != pixels) {
        band.settled.resize(pixels);
        band.settledAfter.assign(blocksAcross(), never);
    }
    // Pixels kept after a drawing that has changed no longer lie beneath what follows.
    for (std::size_t block = 0; block < band.settledAfter.size(); ++block) {
        if (band.settledAfter[block] != never &&
            band.settledAfter[block] > std::min<std::size_t>(band.changedAt[block], count))
            band.settledAfter[block] = never;
    }
    band.changedBefore.resize(band.changedAt.size(), 0);
    band.runs.clear();
    for (const Columns& window : band.windows) {
        for (int block = window.left / columnsInABlock; block * columnsInABlock < window.right; ++block) {
            Run run = runAt(band, block, cover);
            run.left = block * columnsInABlock;
            run.right = std::min(frame_.width, run.left + columnsInABlock);
            if (!band.runs.empty() && band.runs.back().right == run.left && band.runs.back().paintedAs(run)) {
                band.runs.back().right = run.right;
            } else {
                band.runs.push_back(run);
            }
        }
    }
    band.changedBefore = band.changedAt;
}

SoftwarePainter::Run SoftwarePainter::runAt(const Band& band, int block,
                                            std::optional<std::size_t> cover) const {
    const std::uint32_t after = band.settledAfter[block];
    Run run;
    if (after != never && (!cover || after > *cover)) {
        run.start = after;
        run.ground = Run::Ground::putBack;
    } else if (cover) {
        run.start = static_cast<std::uint32_t>(*cover);
        run.ground = Run::Ground::covered;
    }
    // Pixels put back still hold, and are not kept again. They are kept after no more drawings than were as
    // before in the frame before too: kept deeper after a frame in which only what lies on top moved, they
    // would be lost at the next frame in which what lies beneath it moves again, as a big win's rays do.
    const std::uint32_t keep = band.maskFree[std::min(band.changedAt[block], band.changedBefore[block])];
    if (keep > run.start) run.keep = keep;
    return run;
}

void SoftwarePainter::layGround(Band& band) {
    for (const Run& run : band.runs) {
        if (run.ground == Run::Ground::covered) continue;
        for (int y = band.top; y < band.bottom; ++y) {
            Pixel* const row = &frame_.pixels[y * frame_.width];
            if (run.ground == Run::Ground::putBack) {
                const auto settled = band.settled.begin() + (y - band.top) * frame_.width;
                std::copy(settled + run.left, settled + run.right, row + run.left);
            } else {
                std::fill(row + run.left, row + run.right, 0);
            }
        }
    }
}

void SoftwarePainter::keepRuns(Band& band, std::size_t after) {
    for (const Run& run : band.runs) {
        if (run.keep != after) continue;
        for (int y = band.top; y < band.bottom; ++y) {
            const auto row = frame_.pixels.begin() + y * frame_.width;
            std::copy(row + run.left, row + run.right,
                      band.settled.begin() + (y - band.top) * frame_.width + run.left);
        }
        std::fill(band.settledAfter.begin() + run.left / columnsInABlock,
                  band.settledAfter.begin() + (run.right + columnsInABlock - 1) / columnsInABlock,
                  static_cast<std::uint32_t>(after));
    }
}

void SoftwarePainter::openRuns(Band& band, std::size_t at) const {
    if (std::ranges::none_of(band.runs, [&](const Run& run) { return run.start == at; })) return;
    band.windows.clear();
    for (const Run& run : band.runs) {
        if (run.start > at) continue;
        if (!band.windows.empty() && band.windows.back().right == run.left) {
            band.windows.back().right = run.right;
        } else {
            band.windows.push_back({run.left, run.right});
        }
    }
    band.whole =
        band.windows.size() == 1 && band.windows[0].left == 0 && band.windows[0].right == frame_.width;
}

bool SoftwarePainter::touchesWindows(const Band& band, const Command& command) const {
    const auto [first, last] = blocksOf(command);
    return std::ranges::any_of(band.windows, [&](const Columns& window) {
        return window.left < last * columnsInABlock && first * columnsInABlock < window.right;
    });
}

// A band that stood still when a drawing was kept has none of its rows yet: they are kept when it paints the
// drawing, unless it is painted wholly anew and did not paint the drawing in the frame before.
SoftwarePainter::KeptBand SoftwarePainter::keptIn(const Band& band, Kept kept, std::size_t most) const {
    if (!kept.bands) return {};
    const std::size_t index = &band - bands_.data();
    std::vector<Pixel>& rows = (*kept.bands)[index];
    const bool paintedBefore = std::exchange((*kept.painted)[index], kept.frame) + 1 == kept.frame;
    return {&rows, kept.complete && !rows.empty(), paintedBefore || !band.fromScratch, 0, most};
}

const Pixel* SoftwarePainter::KeptBand::take(std::size_t length) {
    const std::size_t at = std::exchange(laid, laid + length);
    return pixels && complete && at + length <= pixels->size() ? pixels->data() + at : nullptr;
}

// Room for them all at once: a band of a large picture grown row by row would be copied over and over.
std::span<Pixel> SoftwarePainter::KeptBand::room(std::size_t length) {
    if (!pixels || complete || !keeps) return {};
    const std::size_t at = pixels->size();
    if (at == 0) pixels->reserve(most);
    pixels->resize(at + length);
    return {pixels->data() + at, length};
}

void SoftwarePainter::addRows(Band& band, std::span<const Vec2> polygon, int piece) {
    const Rect& clip = band.clip;
    Extent height;
    for (const Vec2 corner : polygon) height.include(corner.y);
    const auto [top, bottom] = height.pixels(clip.origin.y, clip.origin.y + clip.size.height);
    if (top >= bottom) return;
    const Edges edges(polygon);
    for (int y = top; y < bottom; ++y) {
        const auto [left, right] = edges.crossSection(y + 0.5001).pixels(clip.left(), clip.right());
        if (left < right) band.spans.push_back({y, left, right, piece});
    }
}

template <class Visit>
void SoftwarePainter::visitRows(Band& band, Visit visit) {
    Bitmap& target = *band.target;
    for (const Span& span : band.spans) {
        visit(Row{.first = {span.left + 0.5, span.y + 0.5},
                  .y = span.y,
                  .left = span.left,
                  .target = {&target.pixels[span.y * target.width + span.left],
                             static_cast<std::size_t>(span.right - span.left)},
                  .piece = span.piece,
                  .scratch = band.scratch});
    }
}

template <class Visit>
void SoftwarePainter::eachRow(Band& band, std::span<const Vec2> polygon, Visit visit) {
    band.spans.clear();
    addRows(band, polygon);
    visitRows(band, visit);
}

template <class Lay>
void SoftwarePainter::eachWindow(const Band& band, const Row& row, Lay lay) {
    const int right = row.left + static_cast<int>(row.target.size());
    for (const Columns& window : band.windows) {
        const int from = std::max(window.left, row.left), to = std::min(window.right, right);
        if (from < to) lay(static_cast<std::size_t>(from - row.left), static_cast<std::size_t>(to - from));
    }
}

void SoftwarePainter::paint(Band& band, const Fill& fill) {
    eachRow(band, cornersOf(fill.box.size, {.origin = fill.box.origin}), [&](const Row& row) {
        eachWindow(band, row, [&](std::size_t at, std::size_t length) {
            fillRow(fill.color, row.target.subspan(at, length), fill.ink);
        });
    });
}

void SoftwarePainter::paint(Band& band, const Draw& draw) {
    const Bitmap& bitmap = *draw.bitmap;
    const Transform back = draw.place.inverse();
    const bool covers = bitmap.opaque && draw.ink.changesNothing();
    const auto layOn = [&](const Pixel* source, std::span<Pixel> target) {
        if (covers) {
            std::copy_n(source, target.size(), target.data());
        } else {
            blendRow(source, target, draw.ink);
        }
    };
    const auto corners = cornersOf(draw.region.size, draw.place);

    // Each sample of a picture of one pixel is that pixel: laid as a fill, it lays the same, and reads
    // nothing. A veil over the whole frame then costs what a fill does.
    if (draw.uniform) {
        eachRow(band, corners, [&](const Row& row) {
            eachWindow(band, row, [&](std::size_t at, std::size_t length) {
                fillRow(*draw.uniform, row.target.subspan(at, length), draw.ink);
            });
        });
        return;
    }
    if (isPixelForPixel(draw.place)) {
        eachRow(band, corners, [&](const Row& row) {
            const Pixel* const texel = &bitmap.at(draw.region.origin + back(row.first));
            eachWindow(band, row, [&](std::size_t at, std::size_t length) {
                const std::span<Pixel> target = row.target.subspan(at, length);
                if (back.xAxis.x >= 0) return layOn(texel + at, target);
                if (covers) return reverseRow(texel - at, target);
                reverseRow(texel - at, row.scratch.first(length));
                layOn(row.scratch.data(), target);
            });
        });
        return;
    }

    Extent width;
    for (const Vec2 corner : corners) width.include(corner.x);
    const auto most =
        static_cast<std::size_t>((band.bottom - band.top) * (std::ceil(width.high - width.low) + 1));
    KeptBand kept = keptIn(band, draw.kept, most);
    eachRow(band, corners, [&](const Row& row) {
        const std::size_t length = row.target.size();
        const Pixel* filtered = kept.take(length);
        if (!filtered) {
            const std::size_t groups = (length + pixelsAtOnce - 1) / pixelsAtOnce;
            sampleRow(bitmap, draw.region, back(row.first), back.xAxis,
                      row.scratch.first(groups * pixelsAtOnce));
            const std::span<Pixel> keep = kept.room(length);
            std::copy_n(row.scratch.data(), keep.size(), keep.data());
            filtered = row.scratch.data();
        }
        eachWindow(band, row, [&](std::size_t at, std::size_t length) {
            layOn(filtered + at, row.target.subspan(at, length));
        });
    });
}

void SoftwarePainter::paint(Band& band, const Shade& shade) {
    const std::span triangles(&now_.vertices[shade.triangles.first], shade.triangles.size);
    for (std::size_t i = 2; i < triangles.size(); i += 3)
        shadeTriangle(band, triangles[i - 2], triangles[i - 1], triangles[i]);
}

void SoftwarePainter::shadeTriangle(Band& band, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Transform place{b.at - a.at, c.at - a.at, a.at};
    if (std::abs(place.determinant()) < 1e-6) return;
    const Transform toShares = place.inverse();  // how much of b, and of c, a point has

    eachRow(band, std::array{a.at, b.at, c.at}, [&](const Row& row) {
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
        eachWindow(band, row, [&](std::size_t at, std::size_t length) {
            blendRow(row.scratch.data() + at, row.target.subspan(at, length), {});
        });
    });
}

void SoftwarePainter::paint(Band& band, const Line& line) {
    const std::span points(&now_.points[line.points.first], line.points.size);
    const std::span sides(&now_.points[line.sides.first], line.sides.size);
    const double low = line.low, high = line.high;
    // The pieces share no pixel, so all their rows are drawn at once.
    band.spans.clear();
    band.pieces.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], way = points[i] - from;
        const double width = across(way, sides[i - 1]);
        if (std::abs(width) < 1e-6) continue;
        band.pieces.push_back({from, way, shadesAcross / ((high - low) * width)});
        addRows(band,
                std::array{from + sides[i - 1] * low, points[i] + sides[i] * low, points[i] + sides[i] * high,
                           from + sides[i - 1] * high},
                static_cast<int>(band.pieces.size()) - 1);
    }
    KeptBand kept = keptIn(band, line.kept, 0);
    const Pixel* const shades = now_.shades.data() + line.shades.first;
    const double offset = low * shadesAcross / (high - low);
    visitRows(band, [&](const Row& row) {
        const Pixel* colors = kept.take(row.target.size());
        if (!colors) {
            const Piece& piece = band.pieces[row.piece];
            const float first =
                static_cast<float>(across(piece.way, row.first - piece.from) * piece.scale - offset + 0.5);
            const float step = static_cast<float>(piece.way.y * piece.scale);
            std::span<Pixel> keep = kept.room(row.target.size());
            if (keep.empty() && band.whole) return shadeRow(shades, first, step, row.target);
            if (keep.empty()) keep = row.scratch.first(row.target.size());
            lookUpShades(shades, first, step, keep);
            colors = keep.data();
        }
        eachWindow(band, row, [&](std::size_t at, std::size_t length) {
            blendRow(colors + at, row.target.subspan(at, length), {});
        });
    });
}

// The polygon's pixels are set aside, the content is drawn on them there, and they are put back.
void SoftwarePainter::paint(Band& band, const Mask& mask) {
    const std::span polygon(&now_.points[mask.polygon.first], mask.polygon.size);
    Bitmap &from = mask.ends ? aside_ : frame_, &to = mask.ends ? frame_ : aside_;
    band.target = &to;
    eachRow(band, polygon, [&](const Row& row) {
        const Pixel* const source = &from.pixels[row.y * from.width + row.left];
        eachWindow(band, row, [&](std::size_t at, std::size_t length) {
            std::copy_n(source + at, length, row.target.data() + at);
        });
    });
}

}  // namespace glim
