// The filtered row of a turned or shrunk picture, eight samples at a time, on processors that have AVX2. It
// does the arithmetic of the portable loop exactly, so that the two paint the same pixels.
#include "platform/gfx/PixelRows.h"

#ifdef __AVX2__
#include <immintrin.h>

#include <cmath>

namespace glim::avx2 {
namespace {

constexpr int samplesAtOnce = 8;

__m256i fixed(double value) {
    return _mm256_set1_epi32(static_cast<std::int32_t>(std::lround(value * 0x10000)));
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

// Along one line of texels: each sample's texel and the next, read as a pair. A sample on the last column,
// whose weight is nought, is read as the whole weight of the pair that ends there.
[[gnu::always_inline]] inline Channels along(const Pixel* texels, __m256i line, const Axis::Between& x,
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
    const __m256i before = _mm256_permute2x128_si256(lowSorted, highSorted, 0x20);
    const __m256i after = _mm256_permute2x128_si256(lowSorted, highSorted, 0x31);
    const __m256i weight = _mm256_blendv_epi8(x.weight, _mm256_set1_epi16(256), atEnd);
    return mix(Channels::of(before), Channels::of(after), weight);
}

}  // namespace

void sampleRow(const Pixel* texels, int width, const Rect& region, Vec2 from, Vec2 step,
               std::span<Pixel> row) {
    Axis across(from.x, step.x, region.size.width);
    Axis down(from.y, step.y, region.size.height);
    const __m256i lastColumn = _mm256_set1_epi32(static_cast<int>(region.size.width) - 1);
    const __m256i rowWidth = _mm256_set1_epi32(width);
    for (std::size_t i = 0; i < row.size(); i += samplesAtOnce) {
        const Axis::Between x = across.next(), y = down.next();
        const __m256i upper = _mm256_mullo_epi32(y.before, rowWidth);
        const __m256i lower =
            _mm256_add_epi32(upper, _mm256_and_si256(_mm256_cmpgt_epi32(y.after, y.before), rowWidth));
        const Channels top = along(texels, upper, x, lastColumn),
                       bottom = along(texels, lower, x, lastColumn);
        const __m256i filtered = mix(top, bottom, y.weight).packed();
        if (i + samplesAtOnce <= row.size()) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(&row[i]), filtered);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&row[i]), _mm256_castsi256_si128(filtered));
        }
    }
}

}  // namespace glim::avx2
#endif
