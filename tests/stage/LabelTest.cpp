#include "platform/ui/Label.h"
#include "tests/stage/StageTest.h"

namespace glim::test {
namespace {

struct Labels : StageTest {
    // A digit atlas of 10 x 12 cells, "0" to "9" then ":" and ";": the digits fill their cells, the
    // separator is a stroke two pixels wide in the middle of its cell, and the last cell is blank.
    Labels() {
        constexpr int cell = 10, cells = 12, height = 12;
        std::string pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < cell * cells; ++x) {
                const int glyph = x / cell, column = x % cell;
                const bool ink = glyph < 10 || (glyph == 10 && (column == 4 || column == 5) && y >= 8);
                pixels += ink ? std::string("\xff\xff\xff\xff", 4) : std::string(4, '\0');
            }
        }
        // An uncompressed truecolour picture with alpha, rows from the top.
        const char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, cell * cells, 0, height, 0, 32, 0x28};
        write("digits.tga", std::string(header, sizeof header) + pixels);
    }
};

TEST_F(Labels, AnAtlasSeparatorTakesTheWidthOfItsInkWhileDigitsKeepTheirCells) {
    const struct {
        const char* text;
        double width;
    } cases[] = {{"1000", 40}, {"1:000", 44}, {"12:345:678", 88}, {";", 10}};
    for (const auto& [text, width] : cases) {
        GlyphLabel label(text, "digits.tga", {10, 12});
        EXPECT_EQ(label.size().width, width) << text;
    }

    // Its ink is drawn one pixel after the digit before it, and the next digit follows a pixel after that.
    scene()
        .addChild<GlyphLabel>(0, "0:0", "digits.tga", Size{10, 12})
        .setAnchor({0, 0})
        .setPosition({100, 100});
    stage.draw();
    ASSERT_TRUE(stage.display().savePng(folder.path() / "shot.png"));
    const Bitmap shot = Bitmap::load(folder.path() / "shot.png");
    std::string row;
    for (int x = 100; x < 124; ++x)
        row += (shot.pixels[(shot.height - 101) * shot.width + x] & 0xff) > 128 ? '#' : '.';
    EXPECT_EQ(row, "##########.##.##########");
}

}  // namespace
}  // namespace glim::test
