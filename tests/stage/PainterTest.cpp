/*
 * Paints small frames with SoftwarePainter and compares their pixels, either with values worked
 * out by hand or with a second way to paint the same thing. A frame goes from begin through the
 * drawing calls to present, which hands the finished bitmap to the painter's callback, where the
 * pixels are copied out. Where the painter keeps work from one frame to the next, a long-lived
 * painter is set beside one made new for every frame. Random starts from a fixed seed in each
 * test, so a failure comes back on the next run. The last test goes beneath the painter and sets
 * its row loops against those in the namespace plain.
 */
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/gfx/SoftwarePainter.h"

namespace glim::test {
namespace {

// A Pixel holds alpha in its top byte, then red, green and blue.
constexpr Pixel red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, white = 0xffffffff;

// A picture of noise, each pixel with an alpha of its own.
std::shared_ptr<const Texture> noise(Random& random, int width, int height) {
    // The caller's generator is used, so two calls in a row give different pictures of the same
    // size.
    Bitmap bitmap = Bitmap::blank(width, height);
    for (Pixel& pixel : bitmap.pixels)
        pixel = static_cast<Pixel>(random.between(0, 0xffffff) | random.between(0, 255) << 24);
    return Texture::from(std::move(bitmap));
}

// Every present overwrites frame, so a test that compares two paintings must copy it in between,
// as the paint helpers do by returning it by value.
struct Painting : testing::Test {
    // Without their alpha.
    std::vector<Pixel> frame;
    // The callback drops the alpha so that expected values can be written as plain 0xrrggbb.
    SoftwarePainter painter{[this](const Bitmap& shown, auto) {
        frame = shown.pixels;
        for (Pixel& pixel : frame) pixel &= 0xffffff;
    }};
};

TEST_F(Painting, APictureIsTurnedMirroredFilteredAndInked) {
    constexpr Pixel r = 0xff0000, g = 0x00ff00, b = 0x0000ff, w = 0xffffff;
    const struct {
        const char* what;
        // The two axes come first and then the origin. {{-1, 0}, {0, 1}, {2, 0}} sends x to 2 - x,
        // which swaps the two columns.
        Transform place;
        Ink ink;
        // Rows run from the top down. "halved" squeezes all four texels into the pixel at 1, 0,
        // where each channel averages two of 255 and two of 0, or 0x7f. "faded" lays 255 at alpha
        // 128 over 0x40, which gives 128 + 32 = 0xa0. "added" stops at 0xff instead of wrapping
        // round.
        std::vector<Pixel> expected;  // on a ground of 0x404040
    } cases[] = {
        {"plain", {}, {}, {r, g, b, w}},
        {"mirrored", {{-1, 0}, {0, 1}, {2, 0}}, {}, {g, r, w, b}},
        {"upside down", {{1, 0}, {0, -1}, {0, 2}}, {}, {b, w, r, g}},
        {"turned", {{0, 1}, {-1, 0}, {2, 0}}, {}, {b, r, w, g}},
        {"halved", {{0.5, 0}, {0, 0.5}, {1, 0}}, {}, {0x404040, 0x7f7f7f, 0x404040, 0x404040}},
        {"tinted", {}, {Color::hex(0xff0080)}, {r, 0, 0x000080, 0xff0080}},
        {"faded", {}, {Color::white(), 128}, {0xa01f1f, 0x1fa01f, 0x1f1fa0, 0xa0a0a0}},
        {"added", {}, {.additive = true}, {0xff4040, 0x40ff40, 0x4040ff, w}},
    };
    const auto texture = Texture::from({2, 2, {red, green, blue, white}});
    for (const auto& [what, place, ink, expected] : cases) {
        painter.begin({2, 2});
        // The grey ground shows where a picture leaves a pixel alone and gives the faded and added
        // inks something to mix with.
        painter.fill({{}, {2, 2}}, {Color::hex(0x404040)});
        painter.draw(texture, {{}, {2, 2}}, place, ink);
        painter.present();
        EXPECT_EQ(frame, expected) << what;
    }
}

TEST_F(Painting, HoweverARegionIsPlacedNothingShowsOfItsNeighboursOrOutsideTheClip) {
    // Only the lower right 2 by 2 is green, and that is the region drawn. A filter that read one
    // texel beyond the region would bring in red.
    const auto sheet = Texture::from({3, 3, {red, red, red, red, green, green, red, green, green}});
    Random random(1);
    // Steps of a hundredth between -limit and limit, so places fall between pixels and scales can
    // be mirrored.
    const auto any = [&](int limit) { return random.between(-100 * limit, 100 * limit) / 100.0; };
    painter.begin({21, 21});
    // The clip leaves out row 0 and reaches past the frame on the right and below, so it has to be
    // cut to the frame as well.
    painter.setClip({{0, 1}, {30, 30}});
    for (int i = 0; i < 2000; ++i) {
        // any gives whole hundredths, so adding 0.001 means the scale can never be exactly zero.
        const Vec2 scale{any(20) + 0.001, any(20) + 0.001};
        // An even i gives an angle of 0 and an odd one a random turn, so pictures that are only
        // scaled and turned ones are both drawn.
        painter.draw(sheet, {{1, 1}, {2, 2}}, Transform::place({any(30), any(30)}, scale, i % 2 * any(180)),
                     {});
    }
    painter.present();
    // The first 21 pixels are row 0, above the clip, and must still be black. All others must be
    // pure green after so many drawings, as a single trace of red would break the equality.
    EXPECT_THAT(std::span(frame).first(21), testing::Each(0u));
    EXPECT_THAT(std::span(frame).subspan(21), testing::Each(0x00ff00u));
}

TEST_F(Painting, TrianglesThatShareAnEdgeCoverEachPixelOnce) {
    const auto corner = [](int x, int y) { return Vertex{{x, y}, Color::white(), 128}; };
    // Both triangles have the diagonal from 0, 0 to 9, 9 as an edge, and it runs through the
    // centres of nine pixels.
    const Vertex square[] = {corner(0, 0), corner(9, 0), corner(9, 9),
                             corner(0, 0), corner(9, 9), corner(0, 9)};
    painter.begin({9, 9});
    painter.shade(square);
    painter.present();
    // White at alpha 128 over black gives 0x80. A pixel covered twice would come to about 0xc0,
    // and one that both triangles left out would stay 0.
    EXPECT_THAT(frame, testing::Each(0x808080u));
}

// A picture that is only scaled is filtered along its rows in a shorter way, which must agree with the
// general one: here the same placements, turned by a hair, take that.
TEST_F(Painting, AScaledPictureLooksAsIfTurnedByNothing) {
    Random random(3);
    Bitmap bitmap = Bitmap::blank(7, 5);
    for (Pixel& pixel : bitmap.pixels) pixel = static_cast<Pixel>(random.between(0, 0xffffff)) | 0xff000000;
    const auto texture = Texture::from(std::move(bitmap));
    // The scales enlarge, shrink and mirror either way, and the last is so close to 1 that it
    // barely stretches the picture.
    const struct {
        Vec2 at, scale;
    } placements[] = {{{3.3, 2.6}, {3.7, 2.2}}, {{40.5, 1.25}, {-4.1, 3}},  {{1.7, 30.1}, {0.6, -0.8}},
                      {{-6.2, 4}, {9, 1.1}},    {{2.54, 3.1}, {1.07, 1.3}}, {{5.7, 0.2}, {1.0002, 1}}};
    for (const auto& [at, scale] : placements) {
        const auto paint = [&](double degrees) {
            painter.begin({48, 36});
            // The region leaves out a border of one texel on each side, so there are neighbours
            // that must not leak in.
            painter.draw(texture, {{1, 1}, {5, 3}}, Transform::place(at, scale, degrees), {});
            painter.present();
            return frame;
        };
        // A turn of 1e-9 degrees moves nothing that could be seen, but the axes are no longer
        // exactly straight, so the general way is taken.
        const std::vector<Pixel> alongRows = paint(0), turned = paint(1e-9);
        for (std::size_t i = 0; i < frame.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int channel =
                    static_cast<int>(alongRows[i] >> shift & 0xff) - (turned[i] >> shift & 0xff);
                // The two ways may round differently, so each channel may be off by 2.
                ASSERT_LE(std::abs(channel), 2) << "at " << i % 48 << ", " << i / 48 << " of " << at.x;
            }
        }
    }
}

// A picture of one pixel is laid as a fill, and must paint what the same pixels filtered do: here those of a
// sheet's region, placed the same ways, under the same inks, over noise.
TEST_F(Painting, APictureOfOnePixelPaintsWhatThatPixelFilteredWould) {
    constexpr Pixel veil = 0xb204182a;
    Bitmap sheet = Bitmap::blank(6, 5);
    std::ranges::fill(sheet.pixels, veil);
    // One pixel of another colour keeps the sheet from being uniform. It sits at column 5, row 4,
    // while the region drawn ends at column 4 and row 3.
    sheet.pixels.back() = red;  // outside the region drawn
    const auto filtered = Texture::from(std::move(sheet));
    Bitmap plain = Bitmap::blank(5, 4);
    std::ranges::fill(plain.pixels, veil);
    const auto one = Texture::from(std::move(plain));
    // Without this check both textures could take the same path, and the comparison below would
    // prove nothing.
    ASSERT_TRUE(one->uniform() && !filtered->uniform());

    Random random(9);
    const auto ground = noise(random, 40, 40);
    // The places cover a shift by whole pixels, a scale at a fraction of a pixel, a mirrored turn,
    // and a shrunken turn near the frame's edge.
    const Transform places[] = {Transform::place({3, 4}), Transform::place({20.3, 17.6}, {3.4, 2.53}),
                                Transform::place({20, 20}, {-2.1, 5}, 33),
                                Transform::place({1.5, 9}, {0.4, 0.7}, 71)};
    const Ink inks[] = {{}, {Color::hex(0x80ff40), 128}, {.additive = true}};
    for (const Transform& place : places) {
        for (const Ink& ink : inks) {
            const auto paint = [&](const std::shared_ptr<const Texture>& texture) {
                painter.begin({40, 40});
                // The noise is laid afresh for each painting, because the veil is translucent and
                // what lies beneath shows in the result.
                painter.draw(ground, {{}, {40, 40}}, {}, {});
                painter.draw(texture, {{}, {5, 4}}, place, ink);
                painter.present();
                return frame;
            };
            // The match must be exact here, with no allowance for rounding.
            EXPECT_EQ(paint(one), paint(filtered)) << place.origin.x << ", " << ink.alpha;
        }
    }
}

// A line is drawn a piece at a time rather than as its triangles, and must look the same: bends, either way
// round, a fade on both rims, and a bright core.
TEST_F(Painting, ALineLooksAsItsTrianglesWouldPaintIt) {
    const Vec2 points[] = {{2, 20}, {30, 20}, {50, 4}, {70, 30}, {98, 31}};
    // The unit vector at right angles to the segment that starts at from. It needs a point after
    // from, so the last valid index is the number of points less 2.
    const auto normal = [&](std::size_t from) {
        const Vec2 way = points[from + 1] - points[from];
        return Vec2{-way.y, way.x} * (1 / way.length());
    };
    std::vector<Vec2> sides;  // 5 wide, and longer at a bend
    for (std::size_t i = 0; i < std::size(points); ++i) {
        // At a bend this adds the normals of the two segments that meet. At either end the index
        // is held back, so the one segment there counts twice.
        const Vec2 sum = normal(i > 0 ? i - 1 : 0) + normal(std::min(i, std::size(points) - 2));
        // On a straight run the sum is 2 long, and 2 * 10 / 4 gives 5. At a bend the sum is
        // shorter, so the side grows and both segments keep their width of 5.
        sides.push_back(sum * (10 / (sum.length() * sum.length())));
    }
    // A stop's place is a fraction of the side, from -1 on one rim to 1 on the other. The alphas
    // 255 and 200 differ so that swapped sides would show.
    const ColorStop stops[] = {{-0.8, Color::hex(0x200000), 0},
                               {-0.4, Color::hex(0xc04020), 255},
                               {0, Color::hex(0xffd0a0), 255},
                               {0.4, Color::hex(0xc04020), 200},
                               {0.8, Color::hex(0x200000), 0}};
    const auto paint = [&](auto draw) {
        painter.begin({100, 40});
        painter.fill({{}, {100, 40}}, {Color::hex(0x102030)});
        draw();
        painter.present();
        return frame;
    };
    // Naming the base class bypasses the override and runs Painter's own stroke. The next call
    // runs the one in SoftwarePainter.
    const std::vector<Pixel> byTriangles = paint([&] { painter.Painter::stroke(points, sides, stops); });
    const std::vector<Pixel> byPieces = paint([&] { painter.stroke(points, sides, stops); });

    int painted = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        painted += byPieces[i] != 0x102030;
        for (const int shift : {0, 8, 16}) {
            const int channel =
                static_cast<int>(byPieces[i] >> shift & 0xff) - (byTriangles[i] >> shift & 0xff);
            ASSERT_LE(std::abs(channel), 3) << "at " << i % 100 << ", " << i / 100;
        }
    }
    // Two empty frames would agree as well, so enough pixels must differ from the ground to show
    // that a line was drawn.
    EXPECT_GT(painted, 500);
}

// Mirrored rows are reversed a group of pixels at a time, with the rest one by one.
TEST_F(Painting, AMirroredPictureShowsItsColumnsInReverse) {
    for (const bool opaque : {true, false}) {
        // Eleven columns are no multiple of 4 or 8, so reversing by such groups leaves some pixels
        // over.
        Bitmap bitmap = Bitmap::blank(11, 2);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = static_cast<Pixel>(i * 0x050301) | (opaque ? 0xff000000 : 0x80000000);
        // The bitmap is moved into the texture below, so the expected colours need a copy.
        const Bitmap original = bitmap;
        painter.begin({11, 2});
        painter.draw(Texture::from(std::move(bitmap)), {{}, {11, 2}}, {{-1, 0}, {0, 1}, {11, 0}}, {});
        painter.present();
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 11; ++x) {
                // Column x shows column 10 - x of the same row: at 0, 0 it is i = 10, or 0x321e0a.
                const Pixel expected = original.pixels[y * 11 + 10 - x] & 0xffffff;
                // Alpha 0x80 over black halves each channel, so 0x321e0a becomes 0x190f05. The
                // mask removes the bit that the shift would carry from one channel into the next.
                EXPECT_EQ(frame[y * 11 + x], opaque ? expected : (expected >> 1 & 0x7f7f7f))
                    << x << ", " << y << (opaque ? " opaque" : " translucent");
            }
        }
    }
}

// A picture drawn where it was drawn in the frame before is filtered only once: frame after frame it must
// look as it would have been filtered afresh, whatever its ink, clip and company.
TEST_F(Painting, APictureThatStandsStillLooksAsIfFilteredAfresh) {
    Random random(5);
    Bitmap bitmap = Bitmap::blank(6, 6);
    for (Pixel& pixel : bitmap.pixels)
        pixel = static_cast<Pixel>(random.between(0, 0xffffff) | random.between(0, 255) << 24);
    const auto texture = Texture::from(std::move(bitmap)), other = Texture::from({1, 1, {red}});
    // The picture keeps this one place in every frame, while the small red one beneath it changes
    // between across and moved.
    const Transform still = Transform::place({20, 15}, {3.1, 2.4}, 23), moved = Transform::place({21, 15}),
                    across = Transform::place({2, 3}, {7, 5});
    const Rect whole{{}, {40, 30}}, part{{5, 4}, {22, 13}};
    // The order of the rows matters, since each frame meets what the one before left in the
    // painter. Ink, clip and company change around a picture that stands still, and "third" draws
    // it twice in one frame.
    const struct {
        const char* what;
        Rect clip;
        Ink ink;
        int times;
        Transform otherPlace;
    } frames[] = {
        {"first", whole, {}, 1, across},
        {"second", whole, {}, 1, across},
        {"third", whole, {}, 2, across},
        {"tinted", whole, {Color::hex(0x80ff40), 200}, 1, across},
        {"added", whole, {.additive = true}, 1, across},
        {"clipped", part, {}, 1, across},
        {"clipped again", part, {}, 1, across},
        {"unclipped", whole, {}, 1, moved},
        {"in other company", whole, {}, 1, moved},
    };
    // The parameters hide the fixture's painter and frame, so the same steps can serve the kept
    // painter and the fresh one.
    const auto paint = [&](SoftwarePainter& painter, const auto& frame) {
        painter.begin({40, 30});
        painter.fill({{}, {40, 30}}, {Color::hex(0x305070)});
        painter.setClip(frame.clip);
        painter.draw(other, {{}, {1, 1}}, frame.otherPlace, {});
        // The region leaves out column 0 of the picture, so rows that are kept must belong to the
        // region and not to the whole texture.
        for (int time = 0; time < frame.times; ++time)
            painter.draw(texture, {{1, 0}, {5, 6}}, still, frame.ink);
        painter.present();
    };
    for (const auto& each : frames) {
        paint(painter, each);
        std::vector<Pixel> afresh;
        // This painter has seen no earlier frame, so it has nothing to reuse. Its pixels still
        // carry alpha and are masked below to match what the fixture stores.
        SoftwarePainter fresh([&](const Bitmap& shown, auto) { afresh = shown.pixels; });
        paint(fresh, each);
        for (Pixel& pixel : afresh) pixel &= 0xffffff;
        EXPECT_EQ(frame, afresh) << each.what;
    }
}

// A line drawn where it was drawn in the frame before has its colours looked up only once: frame after frame,
// and over several bands, it must look as it would have been drawn afresh.
TEST_F(Painting, ALineThatStandsStillLooksAsIfDrawnAfresh) {
    const std::array line{Vec2{4, 10}, Vec2{60, 70}, Vec2{116, 20}};
    // The side at the bend leans both ways, so the line's two segments join in a slanted edge.
    const std::array sides{Vec2{0, 7}, Vec2{5, 5}, Vec2{0, 7}};
    const std::array stops{ColorStop{-1, Color::hex(0x2040ff), 0}, ColorStop{0, Color::hex(0xffffff)},
                           ColorStop{1, Color::hex(0xff4020), 40}};
    const std::array other{Vec2{0, 40}, Vec2{120, 41}};
    // A clip that stays for three frames checks that the line is right when the clip first changes
    // and also when it then stands still.
    const struct {
        const char* what;
        Rect clip;
        int times;
    } frames[] = {{"first", {{}, {120, 80}}, 1},
                  {"second", {{}, {120, 80}}, 1},
                  {"third", {{}, {120, 80}}, 1},
                  {"twice", {{}, {120, 80}}, 2},
                  {"clipped", {{10, 5}, {90, 60}}, 1},
                  {"clipped again", {{10, 5}, {90, 60}}, 1},
                  {"clipped once more", {{10, 5}, {90, 60}}, 1}};
    const auto paint = [&](SoftwarePainter& painter, const auto& frame) {
        painter.begin({120, 80});
        painter.fill({{}, {120, 80}}, {Color::hex(0x305070)});
        painter.setClip(frame.clip);
        for (int time = 0; time < frame.times; ++time) painter.stroke(line, sides, stops);
        // A second line with the same stops crosses the first, so colours kept for one must not be
        // used for the other.
        painter.stroke(other, std::array{Vec2{0, 4}, Vec2{0, 4}}, stops);
        painter.present();
    };
    RowWorkers none(0);
    std::vector<Pixel> kept, afresh;
    // With bands of 9 rows, a frame of 80 has eight full bands and one of 8 rows, and the line
    // runs through most of them.
    SoftwarePainter keeping([&](const Bitmap& shown, auto) { kept = shown.pixels; }, none, 9);
    for (const auto& each : frames) {
        paint(keeping, each);
        SoftwarePainter fresh([&](const Bitmap& shown, auto) { afresh = shown.pixels; }, none, 9);
        paint(fresh, each);
        EXPECT_EQ(kept, afresh) << each.what;
    }
}

// A band whose drawing is as in the frame before keeps its pixels, and only the bands that changed are
// painted and handed on: whatever it is that changed, the frame must be what a fresh painter paints.
TEST(ChangedBands, OnlyThoseThatChangedArePaintedAndTheFrameIsAsIfPaintedAfresh) {
    using Rows = SoftwarePainter::Rows;
    // Both pictures have the same size but different pixels, so swapping them tests whether the
    // painter tells textures apart by more than their measurements.
    Random random(11);
    const auto texture = noise(random, 6, 6), redrawn = noise(random, 6, 6);
    // In bands of 16 rows: a turned picture in the second, a picture at its own size in the third, a line in
    // the fourth, a triangle in the fifth and what a mask cuts in the sixth.
    struct Drawing {
        // A default Drawing is the standard frame, and each row of the table below departs from it
        // in one field. Each item stays inside its own band in all variants: the turned picture,
        // 12 wide around row 24, reaches about 7 rows up and down, from 17 to 31.
        Vec2 at{20, 24};
        double scale = 2, degrees = 10;
        Ink ink;
        bool redrawn = false, extra = false, fewer = false;
        Rect lineClip{{}, {40, 96}};
        Vec2 lineEnd{36, 58};
        Color lineColor = Color::hex(0xffd0a0), corner = Color::hex(0x00ff00), masked = Color::hex(0x4080c0);
    };
    const auto paint = [&](SoftwarePainter& painter, const Drawing& drawing) {
        painter.begin({40, 96});
        painter.fill({{}, {40, 96}}, {Color::hex(0x305070)});
        painter.draw(texture, {{}, {6, 6}},
                     Transform::place(drawing.at, {drawing.scale, drawing.scale}, drawing.degrees, {3, 3}),
                     drawing.ink);
        // Only the colour of the ink is passed on. A tint therefore changes two bands, while a
        // fade changes the first picture's band alone.
        if (!drawing.fewer)
            painter.draw(drawing.redrawn ? redrawn : texture, {{}, {6, 6}}, Transform::place({10, 36}),
                         {drawing.ink.color});
        if (drawing.extra) painter.fill({{2, 44}, {3, 2}}, {Color::hex(0xff0000)});
        // The clip applies to the line only and is set back to the whole frame before the triangle
        // is drawn.
        painter.setClip(drawing.lineClip);
        const std::array line{Vec2{4, 54}, drawing.lineEnd}, sides{Vec2{0, 3}, Vec2{0, 3}};
        painter.stroke(line, sides,
                       std::array{ColorStop{-1, Color::hex(0x200000), 0}, ColorStop{0, drawing.lineColor},
                                  ColorStop{1, Color::hex(0x200000), 0}});
        painter.setClip({{}, {40, 96}});
        painter.shade(std::array{Vertex{{5, 66}, Color::hex(0xff0000), 128}, Vertex{{30, 68}, drawing.corner},
                                 Vertex{{10, 76}, Color::hex(0x0000ff), 60}});
        painter.mask(std::array{Vec2{2, 82}, Vec2{38, 84}, Vec2{30, 94}}, [&] {
            painter.fill({{0, 80}, {40, 16}}, {drawing.masked, 200});
        });
        painter.present();
    };
    const Ink faded{Color::white(), 200}, tinted{Color::hex(0x80ff40)};
    const struct {
        const char* what;
        Drawing drawing;
        // The rows that must be repainted, the end not included. Neighbouring bands are reported
        // as one range, as {16, 48} for the tint.
        std::vector<Rows> changed;
    } frames[] = {
        {"the same again", {}, {}},
        {"moved", {.at = {21, 24}}, {{16, 32}}},
        {"turned", {.degrees = 11}, {{16, 32}}},
        {"scaled", {.scale = 2.1}, {{16, 32}}},
        {"faded", {.ink = faded}, {{16, 32}}},
        {"tinted", {.ink = tinted}, {{16, 48}}},
        {"its texture redrawn", {.redrawn = true}, {{32, 48}}},
        {"a drawing more", {.extra = true}, {{32, 48}}},
        {"a drawing fewer", {.fewer = true}, {{32, 48}}},
        {"a line clipped", {.lineClip = {{0, 40}, {20, 24}}}, {{48, 64}}},
        {"a line bent", {.lineEnd = {36, 59}}, {{48, 64}}},
        {"a line's colour", {.lineColor = Color::hex(0xffd0a1)}, {{48, 64}}},
        {"a triangle's colour", {.corner = Color::hex(0x00fe00)}, {{64, 80}}},
        {"what a mask cuts", {.masked = Color::hex(0x4080c1)}, {{80, 96}}},
    };
    RowWorkers three(3);
    std::vector<Pixel> kept, afresh;
    SoftwarePainter keeping([&](const Bitmap& shown, auto) { kept = shown.pixels; }, three, 16);
    // The first frame has nothing to be compared with, so all of it counts as changed.
    paint(keeping, {});
    EXPECT_THAT(keeping.changed(), testing::ElementsAre(Rows{0, 96})) << "the first frame";
    for (const auto& [what, drawing, changed] : frames) {
        // Each variant is followed by the standard frame, so the same bands must change on the way
        // back too, and the next variant starts from a known state.
        for (const Drawing& each : {drawing, Drawing()}) {
            paint(keeping, each);
            EXPECT_THAT(keeping.changed(), testing::ElementsAreArray(changed)) << what;
            SoftwarePainter fresh([&](const Bitmap& shown, auto) { afresh = shown.pixels; }, three, 16);
            paint(fresh, each);
            // A wrong frame would spoil the comparisons after it, since keeping builds on its own
            // last frame, so the test stops here.
            ASSERT_EQ(kept, afresh) << what;
        }
    }

    // A window that lost its pixels is handed the whole frame again, and so is a frame of another size.
    keeping.repaintEverything();
    // There is no begin before this present: the drawing is the same as before, yet the whole
    // frame must be handed on.
    keeping.present();
    EXPECT_THAT(keeping.changed(), testing::ElementsAre(Rows{0, 96})) << "after an expose";
    keeping.begin({40, 80});
    keeping.present();
    EXPECT_THAT(keeping.changed(), testing::ElementsAre(Rows{0, 80})) << "resized";
}

// What an opaque drawing covers in a band is not painted: beneath it, a frame must show no difference in what
// was drawn first, and wherever a drawing leaves a pixel or a ray of light through, it must.
TEST(ChangedBands, WhatIsCoveredDoesNotShowAndWhatIsNotDoes) {
    Bitmap opaque = Bitmap::blank(10, 16, true), clear = Bitmap::blank(10, 16);
    for (std::size_t i = 0; i < opaque.pixels.size(); ++i) {
        // The largest product, 159 * 0x010203, still fits in 24 bits, so it cannot disturb the
        // alpha.
        opaque.pixels[i] = 0xff000000 | static_cast<Pixel>(i * 0x010203);
        // Every seventh pixel gets alpha 0x80, so a few texels are enough to make the picture no
        // longer a cover.
        clear.pixels[i] = opaque.pixels[i] & (i % 7 ? 0xffffffff : 0x80ffffff);
    }
    const auto solid = Texture::from(std::move(opaque)), seeThrough = Texture::from(std::move(clear));
    // The frame is two bands of 16 rows high, and a cover must hide what lies beneath in both.
    const Rect whole{{}, {20, 32}};
    const struct {
        const char* what;
        std::function<void(Painter&)> cover;
        // True where the cover leaves nothing of the ground to be seen. Leaving out the ground is
        // right in those cases and wrong in all others.
        bool hides;
    } cases[] = {
        {"an opaque fill", [&](Painter& p) { p.fill(whole, {Color::hex(0x102030)}); }, true},
        {"one a column short",
         [&](Painter& p) {
             p.fill({{}, {19, 32}}, {Color::hex(0x102030)});
         },
         false},
        {"a faded one",
         [&](Painter& p) {
             p.fill(whole, {Color::hex(0x102030), 200});
         },
         false},
        {"a clipped one",
         [&](Painter& p) {
             // The last two rows stay outside the clip, so the second band is covered only in
             // part.
             p.setClip({{}, {20, 30}});
             p.fill(whole, {Color::hex(0x102030)});
         },
         false},
        {"an opaque picture, scaled",
         [&](Painter& p) {
             // Doubled, 10 by 16 becomes 20 by 32 and fills the frame exactly. At its own size it
             // would leave three quarters of the frame open.
             p.draw(solid, {{}, {10, 16}}, {{2, 0}, {0, 2}}, {});
         },
         true},
        {"one at its own size",
         [&](Painter& p) {
             p.draw(solid, {{}, {10, 16}}, {}, {});
         },
         false},
        {"one with clear pixels",
         [&](Painter& p) {
             p.draw(seeThrough, {{}, {10, 16}}, {{2, 0}, {0, 2}}, {});
         },
         false},
        {"one added",
         [&](Painter& p) {
             p.draw(solid, {{}, {10, 16}}, {{2, 0}, {0, 2}}, {.additive = true});
         },
         false},
        {"a fill inside a mask",
         [&](Painter& p) {
             // The mask is a triangle over half of the frame, so the fill inside it is opaque but
             // does not cover a whole band.
             p.mask(std::array{Vec2{0, 0}, Vec2{20, 0}, Vec2{20, 32}},
                    [&] { p.fill(whole, {Color::hex(0x102030)}); });
         },
         false},
    };
    RowWorkers none(0);
    for (const auto& [what, cover, hides] : cases) {
        const auto paint = [&](Color beneath) {
            std::vector<Pixel> frame;
            SoftwarePainter painter([&](const Bitmap& shown, auto) { frame = shown.pixels; }, none, 16);
            painter.begin({20, 32});
            painter.fill(whole, {beneath});
            cover(painter);
            painter.present();
            return frame;
        };
        // The cover is painted once over red and once over green. The two frames are equal exactly
        // when none of the ground shows through, so this catches a ground left out by mistake as
        // well as one that shines through.
        EXPECT_EQ(paint(Color::hex(0xff0000)) == paint(Color::hex(0x00ff00)), hides) << what;
    }
}

// A band paints only the columns that the drawings which changed touch, and puts back its pixels beneath the
// first drawing that changed, as they were in the frame before, painting only from there on: however the
// drawings beneath change, come back or stand still a frame, each frame must be what a fresh painter paints.
TEST(ChangedBands, OnlyWhatChangedIsPaintedAgainAndTheFrameIsAsIfPaintedAfresh) {
    Random random(5);
    const auto coin = noise(random, 6, 6);
    // Each value belongs to one drawing, and they lie at different depths in the order, so a
    // change can come at the bottom, in the middle or at the top.
    struct Drawing {
        double coinX = 4, sideX = 104;
        Color backdrop = Color::hex(0x305070), masked = Color::hex(0x4080c0);
        double degrees = 10;
        bool title = true;
    };
    const auto paint = [&](SoftwarePainter& painter, const Drawing& drawing) {
        painter.begin({120, 32});
        // At alpha 220 the backdrop lets through what was there before, so painting it again
        // without clearing the old pixels would show.
        painter.fill({{}, {120, 32}}, {drawing.backdrop, 220});
        painter.draw(coin, {{}, {6, 6}}, Transform::place({drawing.sideX, 10}, {2, 2}, 0, {3, 3}), {});
        painter.draw(coin, {{}, {6, 6}}, Transform::place({60, 16}, {3, 3}, drawing.degrees, {3, 3}), {});
        painter.draw(coin, {{}, {6, 6}}, Transform::place({75, 10}), {});
        // The first axis is negative, so this copy is mirrored: x runs from 90 down to 84.
        painter.draw(coin, {{}, {6, 6}}, {{-1, 0}, {0, 1}, {90, 20}}, {Color::white(), 200});
        const std::array line{Vec2{2, 24}, Vec2{118, 22}}, sides{Vec2{0, 3}, Vec2{0, 3}};
        painter.stroke(line, sides,
                       std::array{ColorStop{-1, Color::hex(0x200000), 0}, ColorStop{0, Color::hex(0xffd0a0)},
                                  ColorStop{1, Color::hex(0x200000), 0}});
        painter.shade(std::array{Vertex{{5, 2}, Color::hex(0xff0000), 128},
                                 Vertex{{115, 6}, Color::hex(0x00ff00)},
                                 Vertex{{30, 30}, Color::hex(0x0000ff), 60}});
        painter.mask(std::array{Vec2{42, 2}, Vec2{78, 4}, Vec2{70, 30}}, [&] {
            painter.fill({{}, {120, 32}}, {drawing.masked, 120});
        });
        // The moving coin comes after everything but the title, so when it alone moves, the pixels
        // beneath it can be put back instead of painted.
        painter.draw(coin, {{}, {6, 6}}, Transform::place({drawing.coinX, 12}, {2, 2}, 30, {3, 3}), {});
        if (drawing.title) painter.fill({{8, 20}, {20, 6}}, {Color::hex(0xffd040), 160});
        painter.present();
    };
    // Each row states a whole frame and not a step from the one before, so a field left out
    // returns to its default. "and back" moves the coin and restores the backdrop at once. The
    // order matters, because what is put back comes from earlier frames.
    const struct {
        const char* what;
        Drawing drawing;
    } frames[] = {
        {"the first", {}},
        {"a coin moved", {.coinX = 5}},
        {"and again", {.coinX = 6}},
        {"standing still", {.coinX = 6}},
        {"a picture beneath moved at the side", {.coinX = 6, .sideX = 103}},
        {"both", {.coinX = 7, .sideX = 102}},
        {"the backdrop changed", {.coinX = 8, .backdrop = Color::hex(0x305071)}},
        {"and back", {.coinX = 9}},
        {"a picture beneath turned", {.coinX = 10, .degrees = 11}},
        {"what a mask cuts changed", {.coinX = 11, .masked = Color::hex(0x4080c1)}},
        {"the last drawing gone", {.coinX = 11, .title = false}},
        {"and come back", {.coinX = 11}},
        {"all the same but the last", {.coinX = 11, .title = false}},
        {"the coin at the other side", {.coinX = 100}},
    };
    for (const int threads : {0, 2}) {
        RowWorkers workers(threads);
        std::vector<Pixel> kept, afresh;
        // The kept painter is made anew for each number of threads, so both runs begin with
        // nothing kept. Bands of 8 rows cut the frame into four.
        SoftwarePainter keeping([&](const Bitmap& shown, auto) { kept = shown.pixels; }, workers, 8);
        for (const auto& [what, drawing] : frames) {
            paint(keeping, drawing);
            SoftwarePainter fresh([&](const Bitmap& shown, auto) { afresh = shown.pixels; }, workers, 8);
            paint(fresh, drawing);
            ASSERT_EQ(kept, afresh) << what << " on " << threads << " threads";
        }
    }
}

// Threads that wait for the next frame take no processor time.
TEST(SharedRows, ThreadsWithoutWorkSleep) {
    RowWorkers three(3);
    // The counter is atomic because the calls may come from several threads at once.
    std::atomic<int> done = 0;
    // This clock adds up the processor time of all threads in the process, so the workers count as
    // well as the test itself.
    const auto cpu = [] {
        timespec now;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return now.tv_sec + now.tv_nsec / 1e9;
    };
    const double before = cpu();
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < 100; ++run) {
        three.run(8, [&](int) { ++done; });
        // The pause leaves the workers idle for most of the test, at least 200 milliseconds in
        // all.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The real time is measured and not assumed, because sleep_for may take longer than asked.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(done, 800);
    // One thread that kept spinning would alone use about as much processor time as real time, ten
    // times the limit.
    EXPECT_LT(cpu() - before, 0.1 * wall);
}

// The bands of a frame are shared among threads, and kept rows are filled by them: the frames must come out
// as one thread paints them in one band.
TEST(SharedRows, ThreadsPaintWhatOneDoes) {
    Random random(9);
    const auto texture = noise(random, 40, 30);
    const std::array line{Vec2{10, 20}, Vec2{150, 180}, Vec2{290, 30}};
    const std::array sides{Vec2{0, 9}, Vec2{6, 6}, Vec2{0, 9}};
    const std::array stops{ColorStop{-1, Color::hex(0x2040ff), 0}, ColorStop{0, Color::hex(0xffffff)},
                           ColorStop{1, Color::hex(0xff4020), 0}};
    const auto paint = [&](SoftwarePainter& painter, int frame) {
        painter.begin({300, 200});
        painter.fill({{}, {300, 200}}, {Color::hex(0x305070)});
        painter.draw(texture, {{}, {40, 30}}, Transform::place({150, 100}, {6, 5}, 17), {});  // kept
        // The place and the turn change with the frame, so this picture must be filtered anew each
        // time, next to the one above that stands still.
        painter.draw(texture, {{}, {40, 30}}, Transform::place({140 + frame, 90}, {5, 4}, 40 - frame),
                     {Color::hex(0x80ff40), 200});
        painter.stroke(line, sides, stops);
        painter.shade(std::array{Vertex{{0, 0}, Color::hex(0xff0000), 128},
                                 Vertex{{300, 10}, Color::hex(0x00ff00)},
                                 Vertex{{20, 200}, Color::hex(0x0000ff), 60}});
        painter.mask(std::array{Vec2{30, 30}, Vec2{270, 40}, Vec2{250, 170}, Vec2{40, 160}}, [&] {
            // An added picture inside the mask makes the result depend on everything drawn below
            // it, in every band the mask touches.
            painter.draw(texture, {{}, {40, 30}}, Transform::place({150, 100}, {7, 7}, 0),
                         {.additive = true});
        });
        painter.present();
    };
    RowWorkers none(0), three(3);
    std::vector<Pixel> alone, shared;
    // A band of 200 rows is the whole frame, painted without extra threads. The other painter cuts
    // it into 28 bands of 7 rows and one of 4, so band edges fall in the middle of the drawings.
    SoftwarePainter one([&](const Bitmap& shown, auto) { alone = shown.pixels; }, none, 200);
    SoftwarePainter many([&](const Bitmap& shown, auto) { shared = shown.pixels; }, three, 7);
    // More than one frame is needed, since kept rows can be reused only from the second on.
    for (int frame = 0; frame < 3; ++frame) {
        paint(one, frame);
        paint(many, frame);
        ASSERT_EQ(alone, shared) << "frame " << frame;
    }
}

// The row loops take shortcuts (texels read in pairs, whole groups of pixels tested at once) that must
// paint what the plain loops do: at every scale and turn, at the picture's last column and row, on rows
// that start and end anywhere, and under any ink.
TEST(PixelRows, TheFastLoopsPaintWhatThePlainOnesDo) {
    Random random(7);
    // Both counters live outside the lambda, so runs of one kind carry on from one call to the
    // next, whatever is being filled.
    int kind = 0, made = 0;
    const auto anyPixel = [&] {
        // Clear, opaque, translucent or a black shadow, four at a time.
        if (made++ % 4 == 0) kind = random.between(0, 3);
        // Kinds 2 and 3 leave out the alphas 0 and 255, which are kinds of their own. Clear pixels
        // still get a random colour, which must not show when they are laid on.
        const Pixel alpha = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<Pixel>(random.between(1, 254));
        return alpha << 24 | static_cast<Pixel>(kind == 3 ? 0 : random.between(0, 0xffffff));
    };
    const struct {
        int width, height;
        Rect region;  // each reaches the picture's last column and row, where a pair could run past it
    } pictures[] = {{7, 5, {{2, 1}, {5, 4}}},
                    {2, 2, {{}, {2, 2}}},
                    {1, 3, {{}, {1, 3}}},
                    {33, 9, {{0, 3}, {33, 6}}},
                    {70, 12, {{3, 2}, {67, 10}}}};
    const double scales[] = {0.3, 0.64, 1.003, 1.56, 3.2, -1.56, -3.2};  // below nought, mirrored
    // Upright angles, slight turns and steep ones make the row walk along, across or aslant
    // through the picture.
    const double angles[] = {0, 2, 7, 90, 180, 233.5};
    const Ink inks[] = {{}, {Color::white(), 200}, {Color::hex(0x80ff40), 128}, {.additive = true}};

    for (const auto& [width, height, region] : pictures) {
        Bitmap bitmap = Bitmap::blank(width, height);
        for (Pixel& pixel : bitmap.pixels) pixel = anyPixel();
        for (const double scale : scales) {
            for (const double degrees : angles) {
                // The inverse leads from the frame back to the picture, as the row loops need. The
                // different factors for x and y keep the scale uneven.
                const Transform back = Transform::place({20, 20}, {scale, -scale * 1.1}, degrees).inverse();
                for (int y = 0; y < 40; y += 3) {
                    // The length is a multiple of 4 between 4 and 40, while the start may be any
                    // column from 0 to 20.
                    const int left = random.between(0, 20), length = 4 * random.between(1, 10);
                    // Pixels are sampled at their centres, hence the 0.5. From there, each pixel
                    // to the right moves by back.xAxis in the picture.
                    const Vec2 from = back(Vec2{left + 0.5, y + 0.5});
                    std::vector<Pixel> fast(length), plain(length);
                    sampleRow(bitmap, region, from, back.xAxis, fast);
                    // Before :: only namespaces, types and templates are looked up, so the local
                    // vector named plain does not hide the namespace.
                    plain::sampleRow(bitmap, region, from, back.xAxis, plain);
                    std::vector<Pixel> ground(length);
                    for (Pixel& pixel : ground) pixel = anyPixel();
                    // Up to 3 pixels are cut off, and at least one is left.
                    const int shown = length - random.between(0, 3);  // a row that ends inside a group
                    for (const Ink& ink : inks) {
                        // Both start from the same ground, and each lays on its own sampled row,
                        // so a difference from sampling must not grow in blending.
                        std::vector<Pixel> onFast = ground, onPlain = ground;
                        blendRow(fast.data(), std::span(onFast).first(shown), ink);
                        plain::blendRow(plain.data(), std::span(onPlain).first(shown), ink);
                        std::vector<Pixel> filled = ground, onPlainFill = ground;
                        // A fill is checked against the plain loop laying a row of that one
                        // colour, taken from the sampled row.
                        const std::vector<Pixel> color(length, fast[0]);
                        fillRow(color[0], std::span(filled).first(shown), ink);
                        plain::blendRow(color.data(), std::span(onPlainFill).first(shown), ink);
                        for (int i = 0; i < length; ++i) {
                            for (const int shift : {0, 8, 16, 24}) {
                                const auto differ = [&](const std::vector<Pixel>& a,
                                                        const std::vector<Pixel>& b) {
                                    return std::abs(static_cast<int>(a[i] >> shift & 0xff) -
                                                    static_cast<int>(b[i] >> shift & 0xff));
                                };
                                ASSERT_LE(differ(fast, plain), 1)
                                    << width << "x" << height << " at " << scale << ", " << degrees
                                    << " degrees, row " << y << ", " << i;
                                // Alpha is compared for the sampled rows alone. Of the blended
                                // ones only the colours count.
                                if (shift < 24) {
                                    ASSERT_LE(differ(onFast, onPlain), 1) << "laid on, " << i;
                                    ASSERT_LE(differ(filled, onPlainFill), 1) << "filled, " << i;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A line's colours, looked up across it, up and down the shades and past either end.
    std::array<Pixel, 256> shades;
    for (Pixel& shade : shades) shade = anyPixel();
    for (int row = 0; row < 200; ++row) {
        // Places start between -40 and 300 and move by up to 40 a pixel, so they often lie outside
        // the 256 shades and must be handled at both ends.
        const float first = static_cast<float>(random.between(-4000, 30000)) / 100;
        const float step = static_cast<float>(random.between(-4000, 4000)) / 100;
        std::vector<Pixel> fast(random.between(1, 40));
        for (Pixel& pixel : fast) pixel = anyPixel();
        // The copy is taken before shading, so both loops lay the line on the same ground.
        std::vector<Pixel> plain = fast;
        shadeRow(shades.data(), first, step, fast);
        plain::shadeRow(shades.data(), first, step, plain);
        // Looking up shades leaves no room for rounding differences, so both loops must agree to
        // the bit.
        ASSERT_EQ(fast, plain) << "from " << first << " by " << step;
    }
}

}  // namespace
}  // namespace glim::test
