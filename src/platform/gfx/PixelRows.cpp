#include "platform/gfx/PixelRows.h"

#include <bit>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace glim {

#ifdef __x86_64__
// On a processor that has AVX2, a turned or shrunk picture is filtered eight samples at a time.
namespace avx2 {
void sampleRow(const Pixel* texels, int width, const Rect& region, Vec2 from, Vec2 step,
               std::span<Pixel> row);
void blendRow(const Pixel* source, std::span<Pixel> target, Ink ink);
void fillRow(Pixel color, std::span<Pixel> target, Ink ink);
void shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target);
// Each texel of `mixed` is those of the two lines, `weight` of the way from the upper to the lower.
void mixLines(const Pixel* upper, const Pixel* lower, int weight, std::span<Pixel> mixed);
// Along one row of texels, of `width`, of which those from the first to the second `readable` may be read.
void sampleAcross(const Pixel* texels, int width, std::pair<int, int> readable, double from, double step,
                  std::span<Pixel> row);
}  // namespace avx2

namespace {
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
}  // namespace
#endif

namespace {

// The compiler turns these into whatever vector instructions the processor has.
using Pixels [[gnu::vector_size(4 * pixelsAtOnce)]] = Pixel;
using Fixed [[gnu::vector_size(sizeof(Pixels))]] = std::int32_t;  // with 16 bits after the point
using Words [[gnu::vector_size(sizeof(Pixels))]] = std::uint16_t;

// Pixels with each channel in a word of its own, which leaves room to multiply it.
struct Channels {
    Words blueRed;
    Words greenAlpha;

    static Channels of(Pixels pixels) {
        const auto words = std::bit_cast<Words>(pixels);
        return {words & 0xff, words >> 8};
    }
    Pixels packed() const { return std::bit_cast<Pixels>(blueRed | greenAlpha << 8); }
};

// A weight runs from 0 to 256, and stands in both words of its pixel.
Words weights(Pixels values) {
    return std::bit_cast<Words>(values | values << 16);
}

// Stretches 0..255 to 0..256.
Words toWeight(Words channel) {
    return channel + (channel >> 7);
}

Channels mix(Channels from, Channels to, Words weight) {
    const Words rest = 256 - weight;
    return {(from.blueRed * rest + to.blueRed * weight) >> 8,
            (from.greenAlpha * rest + to.greenAlpha * weight) >> 8};
}

Channels add(Channels base, Channels light, Words weight) {
    const auto capped = [](Words sum) { return (sum | -(sum >> 8)) & 0xff; };
    return {capped(base.blueRed + (light.blueRed * weight >> 8)),
            capped(base.greenAlpha + (light.greenAlpha * weight >> 8))};
}

Fixed fixed(double value) {
    return Fixed{} + toFixed(value);
}

// Where a group of samples lies along one axis of a region: between two texels each.
struct Axis {
    Axis(double from, double step, double length)
        : at(fixed(from - 0.5) + fixed(step) * Fixed{0, 1, 2, 3}),
          stride(fixed(step) * pixelsAtOnce),
          last(fixed(length - 1)) {}

    struct Between {
        Fixed before, after;
        Words weight;
    };

    Between next() {
        const Fixed inside = at < 0 ? 0 : at > last ? last : at;
        at += stride;
        return {inside >> 16, (inside + 0xffff) >> 16, weights(std::bit_cast<Pixels>(inside >> 8 & 0xff))};
    }

    Fixed at, stride, last;
};

Pixels gather(const Pixel* texels, Fixed index) {
    return Pixels{texels[index[0]], texels[index[1]], texels[index[2]], texels[index[3]]};
}

static_assert(sizeof(Pixels) == 16, "a group is one vector register");

// Whether the bytes of each pixel that `mask` picks hold `pattern`. The portable form goes through memory,
// which on a row that is mostly clear costs more than the blend it saves.
template <bool fast, Pixel mask>
bool allAre(Pixels pixels, Pixel pattern) {
#ifdef __SSE2__
    if constexpr (fast) {
        constexpr int bytes = (mask & 1) * 0x1111 | (mask >> 8 & 1) * 0x2222 | (mask >> 16 & 1) * 0x4444 |
                              (mask >> 24 & 1) * 0x8888;
        const __m128i same =
            _mm_cmpeq_epi8(std::bit_cast<__m128i>(pixels), _mm_set1_epi32(static_cast<int>(pattern)));
        return (_mm_movemask_epi8(same) & bytes) == bytes;
    }
#endif
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>((pixels ^ pattern) & mask);
    return (halves[0] | halves[1]) == 0;
}

bool isZero(Pixels pixels) {
    return allAre<true, 0xffffffff>(pixels, 0);
}

// An ink, ready to be used on a group of pixels.
struct Brush {
    Channels tint;
    bool additive;
    bool changesNothing;
};

Brush brushOf(Ink ink) {
    const Channels color = Channels::of(Pixels{} + Bitmap::pack(ink.color, ink.alpha));
    return {{toWeight(color.blueRed), toWeight(color.greenAlpha)}, ink.additive, ink.changesNothing()};
}

// What a brush lays from a group of pixels, and how much of it.
struct Stroke {
    Channels inked;
    Words alpha;

    Stroke(Pixels over, const Brush& brush) {
        const Channels plain = Channels::of(over);
        inked = {plain.blueRed * brush.tint.blueRed >> 8, plain.greenAlpha * brush.tint.greenAlpha >> 8};
        alpha = toWeight(weights(std::bit_cast<Pixels>(inked.greenAlpha) >> 16));
    }

    void layOn(Pixel* target, bool additive) const {
        Pixels under;
        std::memcpy(&under, target, sizeof under);
        under = (additive ? add(Channels::of(under), inked, alpha) : mix(Channels::of(under), inked, alpha))
                    .packed();
        std::memcpy(target, &under, sizeof under);
    }
};

template <bool fast>
[[gnu::always_inline]] inline void blendGroup(const Pixel* source, Pixel* target, const Brush& brush) {
    Pixels over;
    std::memcpy(&over, source, sizeof over);
    if (allAre<fast, 0xff000000>(over, 0)) return;
    if (brush.changesNothing && allAre<fast, 0xff000000>(over, 0xff000000)) {
        std::memcpy(target, &over, sizeof over);
        return;
    }
    Stroke(over, brush).layOn(target, brush.additive);
}

// Near its own size a picture's samples lie between neighbouring texels, which are loaded side by side. Where
// a sample lies on a texel its weight is nought, and its neighbour does not count.
bool isSideBySide(const Axis::Between& x) {
    return isZero(std::bit_cast<Pixels>(x.before - (x.before[0] + Fixed{0, 1, 2, 3})));
}

// The texels before each of the samples (side 0), or after each (side 1).
Pixels neighbours(const Pixel* texels, const Axis::Between& x, int side) {
    if (!isSideBySide(x)) return gather(texels, side == 0 ? x.before : x.after);
    Pixels group;
    std::memcpy(&group, texels + x.before[0] + side, sizeof group);
    return group;
}

}  // namespace

// When the row runs along the picture's rows, the two rows that it lies between are mixed once for each texel
// that it crosses, rather than once for each pixel: a picture that is scaled up costs little more than a
// copy.
template <bool fast>
void sampleAlongRows(const Pixel* texels, int width, const Rect& region, Vec2 from, double step,
                     std::span<Pixel> row) {
    thread_local std::vector<Pixel> between;
    const Axis::Between y = Axis(from.y, 0, region.size.height).next();
    const Pixel *upper = texels + y.before[0] * width, *lower = texels + y.after[0] * width;

    const double start = from.x - 0.5, end = start + step * static_cast<double>(row.size() - 1);
    const int last = static_cast<int>(region.size.width) - 1;
    const int left = std::clamp(static_cast<int>(std::floor(std::min(start, end))) - 1, 0, last);
    const int right = std::clamp(static_cast<int>(std::ceil(std::max(start, end))) + 1, 0, last);
    // On both sides of the texels that the row needs, room for the loops to read whole groups: those of the
    // samples past the row's end, which are worked out but not kept, lie beyond them either way.
    constexpr int spare = 4 * pixelsAtOnce;
    between.resize(spare + right - left + 1 + spare);
    Pixel* const shifted = between.data() + spare - left;  // the texel at x is at shifted[x]
#ifdef __x86_64__
    if (fast && hasAvx2() && region.size.width >= 2) {
        avx2::mixLines(upper + left, lower + left, static_cast<int>(y.weight[0]),
                       std::span(shifted + left, right - left + 1));
        return avx2::sampleAcross(shifted, static_cast<int>(region.size.width),
                                  std::pair(left - spare, right + spare), from.x, step, row);
    }
#endif
    const auto mixRows = [&](int x, Pixels over, Pixels under) {
        const Pixels mixed = mix(Channels::of(over), Channels::of(under), y.weight).packed();
        std::memcpy(shifted + x, &mixed, sizeof mixed);
    };
    // Whole groups are loaded at once: a copy of a length only known at run time goes through memory, and
    // reading it back there stalls.
    int x = left;
    for (; x + pixelsAtOnce <= right + 1; x += pixelsAtOnce) {
        Pixels over, under;
        std::memcpy(&over, upper + x, sizeof over);
        std::memcpy(&under, lower + x, sizeof under);
        mixRows(x, over, under);
    }
    if (x <= right) {
        Pixels over{}, under{};
        std::memcpy(&over, upper + x, (right + 1 - x) * sizeof(Pixel));
        std::memcpy(&under, lower + x, (right + 1 - x) * sizeof(Pixel));
        mixRows(x, over, under);
    }

    Axis across(from.x, step, region.size.width);
    for (std::size_t i = 0; i < row.size(); i += pixelsAtOnce) {
        const Axis::Between x = across.next();
        const Pixels filtered =
            mix(Channels::of(neighbours(shifted, x, 0)), Channels::of(neighbours(shifted, x, 1)), x.weight)
                .packed();
        std::memcpy(&row[i], &filtered, sizeof filtered);
    }
}

namespace {

// The texels before and after each sample, read a pair at a time. A sample on the last column, whose weight
// is nought, is read instead as the whole weight of the pair that ends there: the same colour, and nothing
// read past the row.
struct Pairs {
    Pixels before, after;
    Words weight;

    Pairs(const Pixel* texels, Fixed line, const Axis::Between& x, Fixed lastColumn) {
        const Fixed atEnd = x.before == lastColumn;
        const Fixed index = line + x.before + atEnd;
        std::array<std::uint64_t, pixelsAtOnce> pairs;
        for (int i = 0; i < pixelsAtOnce; ++i) std::memcpy(&pairs[i], texels + index[i], sizeof pairs[i]);
        const auto low = std::bit_cast<Pixels>(std::array{pairs[0], pairs[1]});
        const auto high = std::bit_cast<Pixels>(std::array{pairs[2], pairs[3]});
        before = __builtin_shuffle(low, high, Pixels{0, 2, 4, 6});
        after = __builtin_shuffle(low, high, Pixels{1, 3, 5, 7});
        const Words end = std::bit_cast<Words>(atEnd);
        weight = (x.weight & ~end) | ((Words{} + 256) & end);
    }
};

template <bool fast>
void sampleRowWith(const Bitmap& bitmap, const Rect& region, Vec2 from, Vec2 step, std::span<Pixel> row) {
    const Pixel* const texels = &bitmap.at(region.origin);
    const int width = bitmap.width;
    // A picture squeezed into less than a pixel has steps too long for the fixed-point numbers.
    step = {std::clamp(step.x, -2048.0, 2048.0), std::clamp(step.y, -2048.0, 2048.0)};
    if (step.y == 0 && std::abs(step.x) <= 1)
        return sampleAlongRows<fast>(texels, width, region, from, step.x, row);
#ifdef __x86_64__
    if (fast && hasAvx2() && region.size.width >= 2)
        return avx2::sampleRow(texels, width, region, from, step, row);
#endif
    Axis across(from.x, step.x, region.size.width);
    Axis down(from.y, step.y, region.size.height);
    const bool inPairs = fast && region.size.width >= 2;
    const Fixed lastColumn = Fixed{} + (static_cast<int>(region.size.width) - 1);

    for (std::size_t i = 0; i < row.size(); i += pixelsAtOnce) {
        const Axis::Between x = across.next(), y = down.next();
        const Fixed upper = y.before * width, lower = upper + ((y.after > y.before) & width);
        const auto along = [&](Fixed line) {
            if (inPairs) {
                const Pairs pairs(texels, line, x, lastColumn);
                return mix(Channels::of(pairs.before), Channels::of(pairs.after), pairs.weight);
            }
            return mix(Channels::of(gather(texels, line + x.before)),
                       Channels::of(gather(texels, line + x.after)), x.weight);
        };
        const Pixels filtered = mix(along(upper), along(lower), y.weight).packed();
        // As the AVX2 loop, which mixes nothing where a picture is clear, writes a sample with no alpha as
        // nought, whatever colour its texels had.
        const Pixels written = filtered & std::bit_cast<Pixels>(filtered >> 24 != 0);
        std::memcpy(&row[i], &written, sizeof written);
    }
}

template <bool fast>
void blendRowWith(const Pixel* source, std::span<Pixel> target, Ink ink) {
    const Brush brush = brushOf(ink);
    const std::size_t rest = target.size() % pixelsAtOnce, whole = target.size() - rest;
    for (std::size_t i = 0; i < whole; i += pixelsAtOnce) blendGroup<fast>(source + i, &target[i], brush);

    Pixel over[pixelsAtOnce] = {}, under[pixelsAtOnce] = {};
    for (std::size_t i = 0; i < rest; ++i) over[i] = source[whole + i], under[i] = target[whole + i];
    blendGroup<fast>(over, under, brush);
    for (std::size_t i = 0; i < rest; ++i) target[whole + i] = under[i];
}

}  // namespace

void sampleRow(const Bitmap& bitmap, const Rect& region, Vec2 from, Vec2 step, std::span<Pixel> row) {
    sampleRowWith<true>(bitmap, region, from, step, row);
}

void blendRow(const Pixel* source, std::span<Pixel> target, Ink ink) {
#ifdef __x86_64__
    if (hasAvx2()) return avx2::blendRow(source, target, ink);
#endif
    blendRowWith<true>(source, target, ink);
}

// Each group takes the same stroke, so it is made once.
void fillRow(Pixel color, std::span<Pixel> target, Ink ink) {
    const Brush brush = brushOf(ink);
    if (color >> 24 == 0) return;
    if (brush.changesNothing && color >> 24 == 0xff) {
        std::ranges::fill(target, color);
        return;
    }
#ifdef __x86_64__
    if (hasAvx2()) return avx2::fillRow(color, target, ink);
#endif
    const Stroke stroke(Pixels{} + color, brush);
    const std::size_t rest = target.size() % pixelsAtOnce, whole = target.size() - rest;
    for (std::size_t i = 0; i < whole; i += pixelsAtOnce) stroke.layOn(&target[i], brush.additive);

    Pixel under[pixelsAtOnce] = {};
    std::copy_n(target.data() + whole, rest, under);
    stroke.layOn(under, brush.additive);
    std::copy_n(under, rest, target.data() + whole);
}

namespace {

Pixel shadeAt(const Pixel* shades, float first, float step, std::size_t x) {
    return shades[static_cast<int>(std::clamp(first - static_cast<float>(x) * step, 0.0F, 255.0F))];
}

// A few groups of a line's colours at a time, looked up and then laid on.
template <bool fast>
void shadeRowWith(const Pixel* shades, float first, float step, std::span<Pixel> target) {
    constexpr std::size_t atOnce = 16 * pixelsAtOnce;
    Pixel looked[atOnce];
    for (std::size_t done = 0; done < target.size(); done += atOnce) {
        const std::size_t count = std::min(atOnce, target.size() - done);
        for (std::size_t i = 0; i < count; ++i) looked[i] = shadeAt(shades, first, step, done + i);
        blendRowWith<fast>(looked, target.subspan(done, count), {});
    }
}

}  // namespace

void shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target) {
#ifdef __x86_64__
    if (hasAvx2()) return avx2::shadeRow(shades, first, step, target);
#endif
    shadeRowWith<true>(shades, first, step, target);
}

void lookUpShades(const Pixel* shades, float first, float step, std::span<Pixel> row) {
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = shadeAt(shades, first, step, x);
}

void plain::shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target) {
    shadeRowWith<false>(shades, first, step, target);
}

void plain::sampleRow(const Bitmap& bitmap, const Rect& region, Vec2 from, Vec2 step, std::span<Pixel> row) {
    sampleRowWith<false>(bitmap, region, from, step, row);
}

void plain::blendRow(const Pixel* source, std::span<Pixel> target, Ink ink) {
    blendRowWith<false>(source, target, ink);
}

void reverseRow(const Pixel* last, std::span<Pixel> row) {
    const std::size_t rest = row.size() % pixelsAtOnce, whole = row.size() - rest;
    for (std::size_t i = 0; i < whole; i += pixelsAtOnce) {
        Pixels group;
        std::memcpy(&group, last - i - (pixelsAtOnce - 1), sizeof group);
        group = __builtin_shuffle(group, Pixels{3, 2, 1, 0});
        std::memcpy(&row[i], &group, sizeof group);
    }
    for (std::size_t i = whole; i < row.size(); ++i) row[i] = *(last - i);
}

}  // namespace glim
