// The filtered row of a turned or shrunk picture, and the laying of a row on the frame, eight pixels at a
// time, on processors that have AVX2. They do the arithmetic of the portable loops exactly, so that the two
// paint the same pixels.
#include "platform/gfx/PixelRows.h"

#ifdef __AVX2__
#include <immintrin.h>

#include <cmath>

namespace glim::avx2 {
namespace {

constexpr int samplesAtOnce = 8;

__m256i fixed(double value) {
    return _mm256_set1_epi32(toFixed(value));
}

// Where eight samples lie along one axis: between two texels each, with 16 bits after the point.
struct Axis {
    Axis(double from, double step, double length)
        : at(_mm256_add_epi32(fixed(from - 0.5),
                              _mm256_mullo_epi32(fixed(step), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)))),
          stride(_mm256_mullo_epi32(fixed(step), _mm256_set1_epi32(samplesAtOnce))),
          last(fixed(length - 1)) {}

    struct Between {
        __m256i before, after, weight;  // the weight in both words of each sample
    };

    Between next() {
        const __m256i inside = _mm256_min_epi32(_mm256_max_epi32(at, _mm256_setzero_si256()), last);
        at = _mm256_add_epi32(at, stride);
        const __m256i weight = _mm256_and_si256(_mm256_srli_epi32(inside, 8), _mm256_set1_epi32(0xff));
        return {_mm256_srai_epi32(inside, 16),
                _mm256_srai_epi32(_mm256_add_epi32(inside, _mm256_set1_epi32(0xffff)), 16),
                _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16))};
    }

    __m256i at, stride, last;
};

// Each channel in a word of its own: blue and red, green and alpha.
struct Channels {
    __m256i blueRed, greenAlpha;

    static Channels of(__m256i pixels) {
        const __m256i low = _mm256_set1_epi16(0xff);
        return {_mm256_and_si256(pixels, low), _mm256_srli_epi16(pixels, 8)};
    }
    __m256i packed() const { return _mm256_or_si256(blueRed, _mm256_slli_epi16(greenAlpha, 8)); }
};

__m256i mixWords(__m256i from, __m256i to, __m256i weight) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(from, rest), _mm256_mullo_epi16(to, weight)),
                             8);
}

Channels mix(Channels from, Channels to, __m256i weight) {
    return {mixWords(from.blueRed, to.blueRed, weight), mixWords(from.greenAlpha, to.greenAlpha, weight)};
}

// No constant of a vector type stands outside a function: its set-up would run on any processor.
__m256i alphaBits() {
    return _mm256_set1_epi32(static_cast<int>(0xff000000));
}

// The texels that eight samples lie between along one line of texels, and how far from the first.
struct Texels {
    __m256i before, after, weight;

    bool clear() const { return _mm256_testz_si256(_mm256_or_si256(before, after), alphaBits()); }
    Channels mixed() const { return mix(Channels::of(before), Channels::of(after), weight); }
};

// Each sample's texel and the next are read as a pair. A sample on the last column, whose weight is nought,
// is read as the whole weight of the pair that ends there.
[[gnu::always_inline]] inline Texels texelsAt(const Pixel* texels, __m256i line, const Axis::Between& x,
                                              __m256i lastColumn) {
    const __m256i atEnd = _mm256_cmpeq_epi32(x.before, lastColumn);
    const __m256i index = _mm256_add_epi32(_mm256_add_epi32(line, x.before), atEnd);
    // Read one by one: a gather costs more on some processors than the loads that it stands for.
    alignas(32) std::int32_t at[samplesAtOnce];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    const auto pairs = [&](int first) {
        const auto pair = [&](int sample) {
            return _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[sample])));
        };
        const auto half = [&](int sample) {
            return _mm_castpd_si128(
                _mm_loadh_pd(pair(sample), reinterpret_cast<const double*>(texels + at[sample + 1])));
        };
        return _mm256_inserti128_si256(_mm256_castsi128_si256(half(first)), half(first + 2), 1);
    };
    const __m256i low = pairs(0), high = pairs(4);
    // Each pair: the texel before in the low half, after in the high. Sorted back to the samples' order.
    const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i lowSorted = _mm256_permutevar8x32_epi32(low, order);
    const __m256i highSorted = _mm256_permutevar8x32_epi32(high, order);
    return {_mm256_permute2x128_si256(lowSorted, highSorted, 0x20),
            _mm256_permute2x128_si256(lowSorted, highSorted, 0x31),
            _mm256_blendv_epi8(x.weight, _mm256_set1_epi16(256), atEnd)};
}

// Where the eight samples lie between texels no more than eight apart, as they do in a picture that is
// scaled up, the texels are loaded at once, eight from the first and eight from the one after, and each
// sample picks its own. A sample on the last column has a weight of nought, so what lies after it does not
// count: the same colour as the pair that ends there gives.
struct Neighbours {
    int first = 0;
    __m256i offsets{};

    // Whether the samples lie so, and the loads read no texel outside `lowest` to `highest`.
    bool find(const Axis::Between& x, int lowest, int highest) {
        const int low = _mm256_cvtsi256_si32(x.before);
        const int high = _mm256_extract_epi32(x.before, samplesAtOnce - 1);
        first = std::min(low, high);  // the samples run one way or the other
        if (std::max(low, high) - first >= samplesAtOnce || first < lowest || first + samplesAtOnce > highest)
            return false;
        offsets = _mm256_sub_epi32(x.before, _mm256_set1_epi32(first));
        return true;
    }

    Texels at(const Pixel* line, const Axis::Between& x) const {
        const auto loaded = [&](int from) {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + first + from));
        };
        return {_mm256_permutevar8x32_epi32(loaded(0), offsets),
                _mm256_permutevar8x32_epi32(loaded(1), offsets), x.weight};
    }
};

Channels along(const Pixel* texels, __m256i line, const Axis::Between& x, __m256i lastColumn) {
    return texelsAt(texels, line, x, lastColumn).mixed();
}

bool sameInAll(__m256i numbers) {
    const __m256i first = _mm256_permutevar8x32_epi32(numbers, _mm256_setzero_si256());
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(numbers, first)) == -1;
}

// A sample with no alpha is written as nought, whatever colour its texels had.
__m256i withoutClear(__m256i samples) {
    const __m256i clear = _mm256_cmpeq_epi32(_mm256_and_si256(samples, alphaBits()), _mm256_setzero_si256());
    return _mm256_andnot_si256(clear, samples);
}

// An ink, ready to be used on eight pixels: its channels as weights from 0 to 256.
struct Brush {
    Channels tint;
    bool additive, changesNothing;

    explicit Brush(Ink ink) : additive(ink.additive), changesNothing(ink.changesNothing()) {
        const Channels color =
            Channels::of(_mm256_set1_epi32(static_cast<int>(Bitmap::pack(ink.color, ink.alpha))));
        tint = {toWeight(color.blueRed), toWeight(color.greenAlpha)};
    }
    static __m256i toWeight(__m256i channel) {
        return _mm256_add_epi16(channel, _mm256_srli_epi16(channel, 7));
    }
};

// What a brush lays from eight pixels, and how much of it.
struct Stroke {
    Channels inked;
    __m256i alpha;

    Stroke(__m256i over, const Brush& brush) {
        const Channels plain = Channels::of(over);
        inked = {_mm256_srli_epi16(_mm256_mullo_epi16(plain.blueRed, brush.tint.blueRed), 8),
                 _mm256_srli_epi16(_mm256_mullo_epi16(plain.greenAlpha, brush.tint.greenAlpha), 8)};
        const __m256i alone = _mm256_srli_epi32(inked.greenAlpha, 16);
        alpha = Brush::toWeight(_mm256_or_si256(alone, _mm256_slli_epi32(alone, 16)));
    }

    __m256i layOn(__m256i under, bool additive) const {
        const Channels below = Channels::of(under);
        if (additive) {
            const auto add = [&](__m256i base, __m256i light) {
                return _mm256_min_epu16(
                    _mm256_add_epi16(base, _mm256_srli_epi16(_mm256_mullo_epi16(light, alpha), 8)),
                    _mm256_set1_epi16(0xff));
            };
            return Channels{add(below.blueRed, inked.blueRed), add(below.greenAlpha, inked.greenAlpha)}
                .packed();
        }
        return mix(below, inked, alpha).packed();
    }
};

__m256i load(const Pixel* pixels) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

void store(Pixel* pixels, __m256i group) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), group);
}

// Eight pixels of a row, or the last few: those are read and written under a mask, which touches nothing
// past the row's end.
struct Group {
    std::size_t count = samplesAtOnce;
    __m256i mask = _mm256_set1_epi32(-1);

    __m256i load(const Pixel* pixels) const {
        return count == samplesAtOnce ? glim::avx2::load(pixels)
                                      : _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels), mask);
    }
    void store(Pixel* pixels, __m256i group) const {
        if (count == samplesAtOnce) return glim::avx2::store(pixels, group);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), mask, group);
    }
};

// Calls `work(i, group)` for each group of the row, the short last one included: so a short row, as the
// rows of a small picture or of a line are, costs no loop of another kind for its end.
template <class Work>
[[gnu::always_inline]] inline void eachGroup(std::span<Pixel> row, Work work) {
    const std::size_t whole = row.size() & ~std::size_t{samplesAtOnce - 1};
    const Group full;
    for (std::size_t i = 0; i < whole; i += samplesAtOnce) work(i, full);
    if (whole == row.size()) return;
    const int rest = static_cast<int>(row.size() - whole);
    const Group last{static_cast<std::size_t>(rest),
                     _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))};
    work(whole, last);
}

}  // namespace

void blendRow(const Pixel* source, std::span<Pixel> target, Ink ink) {
    const Brush brush(ink);
    const __m256i alphas = alphaBits();
    eachGroup(target, [&](std::size_t i, const Group& group) {
        const __m256i over = group.load(source + i);
        if (_mm256_testz_si256(over, alphas)) return;  // all clear
        if (brush.changesNothing &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(over, alphas), alphas)) == -1) {
            return group.store(&target[i], over);  // all opaque
        }
        group.store(&target[i], Stroke(over, brush).layOn(group.load(&target[i]), brush.additive));
    });
}

void fillRow(Pixel color, std::span<Pixel> target, Ink ink) {
    const Brush brush(ink);
    const Stroke stroke(_mm256_set1_epi32(static_cast<int>(color)), brush);
    eachGroup(target, [&](std::size_t i, const Group& group) {
        group.store(&target[i], stroke.layOn(group.load(&target[i]), brush.additive));
    });
}

void shadeRow(const Pixel* shades, float first, float step, std::span<Pixel> target) {
    const Brush brush(Ink{});
    const __m256i alphas = alphaBits();
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    eachGroup(target, [&](std::size_t i, const Group& group) {
        const __m256 x = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(i)), lanes);
        const __m256 at = _mm256_sub_ps(_mm256_set1_ps(first), _mm256_mul_ps(x, _mm256_set1_ps(step)));
        const __m256 within = _mm256_min_ps(_mm256_max_ps(at, _mm256_setzero_ps()), _mm256_set1_ps(255));
        const __m256i over = _mm256_i32gather_epi32(reinterpret_cast<const int*>(shades),
                                                    _mm256_cvttps_epi32(within), sizeof(Pixel));
        if (_mm256_testz_si256(over, alphas)) return;
        group.store(&target[i], Stroke(over, brush).layOn(group.load(&target[i]), false));
    });
}

namespace {

// A filtered row's length is a multiple of four, so its last group may be a half one: stored as such, which
// costs less than the masked store that a row of any length needs.
void storeSamples(std::span<Pixel> row, std::size_t i, __m256i filtered) {
    if (i + samplesAtOnce <= row.size()) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&row[i]), filtered);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&row[i]), _mm256_castsi256_si128(filtered));
    }
}

}  // namespace

void mixLines(const Pixel* upper, const Pixel* lower, int weight, std::span<Pixel> mixed) {
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    eachGroup(mixed, [&](std::size_t i, const Group& group) {
        group.store(
            &mixed[i],
            mix(Channels::of(group.load(upper + i)), Channels::of(group.load(lower + i)), weights).packed());
    });
}

void sampleAcross(const Pixel* texels, int width, std::pair<int, int> readable, double from, double step,
                  std::span<Pixel> row) {
    Axis across(from, step, width);
    const __m256i lastColumn = _mm256_set1_epi32(width - 1);
    for (std::size_t i = 0; i < row.size(); i += samplesAtOnce) {
        const Axis::Between x = across.next();
        Neighbours near;
        const Channels mixed = near.find(x, readable.first, readable.second)
                                   ? near.at(texels, x).mixed()
                                   : along(texels, _mm256_setzero_si256(), x, lastColumn);
        storeSamples(row, i, mixed.packed());
    }
}

void sampleRow(const Pixel* texels, int width, const Rect& region, Vec2 from, Vec2 step,
               std::span<Pixel> row) {
    Axis across(from.x, step.x, region.size.width);
    Axis down(from.y, step.y, region.size.height);
    const __m256i lastColumn = _mm256_set1_epi32(static_cast<int>(region.size.width) - 1);
    const __m256i rowWidth = _mm256_set1_epi32(width);
    // The loads of a row's neighbours stay within the region's row: up to its last texel. Unless the row is
    // nearly along the picture's, its samples seldom lie between the same two lines, and it is not tried.
    const int lastTexel = static_cast<int>(region.size.width) - 1;
    const bool nearlyAlong = std::abs(step.y) * samplesAtOnce < 1;
    for (std::size_t i = 0; i < row.size(); i += samplesAtOnce) {
        const Axis::Between x = across.next(), y = down.next();
        const __m256i upper = _mm256_mullo_epi32(y.before, rowWidth);
        const __m256i lower =
            _mm256_add_epi32(upper, _mm256_and_si256(_mm256_cmpgt_epi32(y.after, y.before), rowWidth));
        // Along a picture's rows, or nearly, the eight samples lie between the same two lines of texels.
        Neighbours near;
        const bool alongLines =
            nearlyAlong && sameInAll(upper) && sameInAll(lower) && near.find(x, 0, lastTexel);
        const auto lineAt = [&](__m256i line) { return texels + _mm256_cvtsi256_si32(line); };
        const Texels top = alongLines ? near.at(lineAt(upper), x) : texelsAt(texels, upper, x, lastColumn),
                     bottom = alongLines ? near.at(lineAt(lower), x) : texelsAt(texels, lower, x, lastColumn);
        // Where a picture is clear, as around a coin, nothing is to be mixed.
        if (top.clear() && bottom.clear()) {
            storeSamples(row, i, _mm256_setzero_si256());
            continue;
        }
        storeSamples(row, i, withoutClear(mix(top.mixed(), bottom.mixed(), y.weight).packed()));
    }
}

}  // namespace glim::avx2
#endif
