/*
 * Plans and bakes pictures, sheets, digit strips and bitmap fonts. The plan functions check a
 * statement's name and pass it to addJob, which resolves its `use` layers and queues it with its
 * outputs and a bake function. A bake function later sees only that statement and a directory, so
 * whatever it needs must already be in the statement. Sheets and fonts share pack, whose areas
 * keep the order of the images; the lists written beside the page rely on that.
 */
#include "tools/bake/picture/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/picture/Layers.h"
#include "tools/bake/picture/PictureIndex.h"

namespace bake {
namespace {

/// Keeps filtering from picking up a neighbour.
constexpr int gutter = 2;

struct Packing {
    Image page;
    std::vector<Area> areas;
};

/// Lays the images out in rows, in their order, on a page that is roughly square.
Packing pack(const std::vector<Image>& images) {
    int width = 1, area = 0;
    for (const Image& image : images) {
        // The widest image plus a gutter on both sides must fit, or it would overrun the page even
        // on a row of its own.
        width = std::max(width, image.width() + 2 * gutter);
        area += (image.width() + gutter) * (image.height() + gutter);
    }
    width = std::max<int>(width, std::sqrt(area) * 1.2);
    std::vector<Area> areas;
    int x = gutter, y = gutter, bottom = gutter;
    for (const Image& image : images) {
        // The next row starts below the tallest image so far, which is what bottom tracks. Bottom
        // already includes a gutter and so ends up as the page's height.
        if (x + image.width() + gutter > width) x = gutter, y = bottom;
        areas.push_back({x, y, image.width(), image.height()});
        x += image.width() + gutter;
        bottom = std::max(bottom, y + image.height() + gutter);
    }
    const Image page(width, bottom);
    for (size_t i = 0; i < images.size(); ++i) page.paste(images[i], areas[i].x, areas[i].y);
    return {page, areas};
}

std::string pageName(const Statement& statement) {
    return Path(statement.word(0)).replace_extension(".png");
}

void addJob(Statement statement, const Planner& planner, std::vector<std::string> outputs,
            void (*run)(const Statement&, const Path&)) {
    // Works on this function's own copy, before it is moved into the job.
    planner.pictures.resolve(planner.folder, statement);
    planner.add({std::move(statement), std::move(outputs), run});
}

void bakePicture(const Statement& picture, const Path& directory) {
    drawLayers(picture, pictureSize(picture)).save(directory / picture.word(0));
}

void bakeSheet(const Statement& sheet, const Path& directory) {
    std::vector<Image> images;
    for (const Statement& frame : sheet.children) images.push_back(drawLayers(frame, pictureSize(frame)));
    const auto [page, areas] = pack(images);
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
        "version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (size_t i = 0; i < areas.size(); ++i) {
        // Doubled braces print as single ones: a 30 by 40 frame at 2,2 is written as
        // {{2,2},{30,40}}.
        list += fmt::format(
            "<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
            sheet.children[i].word(0), areas[i].x, areas[i].y, areas[i].width, areas[i].height);
    }
    writeFile(directory / sheet.word(0), list + "</dict>\n</dict></plist>\n");
    page.save(directory / pageName(sheet));
}

std::vector<std::string> charactersOf(std::string_view utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them; any
        // other byte starts a new one.
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

void bakeDigits(const Statement& atlas, const Path& directory) {
    const Pair cell = pictureSize(atlas);
    const auto glyphs = charactersOf(atlas.nextWord().value_or("0123456789,"));
    const int width = std::lround(cell.x);
    const Image row(width * std::ssize(glyphs), std::lround(cell.y));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // A 30 by 40 cell asks for size 38 and a fit of 26.4, which leaves a margin around the
        // glyph. These are defaults, which a text layer's own size or fit replaces.
        row.paste(drawLayers(atlas, cell, {.text = glyphs[i], .size = cell.y * 0.95, .fit = cell.x * 0.88}),
                  i * width, 0);
    }
    row.save(directory / atlas.word(0));
}

void bakeFont(const Statement& font, const Path& directory) {
    TextDefaults glyph{.font = font.text("font", "title"), .size = font.toNumber(font.word(1))};
    // The cell is about twice the size, leaving room for ink that spills beyond the glyph. Both
    // numbers are even, so half their difference is whole: size 40 gives a cell of 80 and a line
    // height of 48.
    const int cell = 2 * std::lround(glyph.size), lineHeight = 2 * std::lround(glyph.size * 0.6);
    std::vector<Image> images;
    std::vector<std::string> metrics;
    // Covers printable ASCII; '~' is 126, so the last increment still fits in a char.
    for (char code = ' '; code <= '~'; ++code) {
        glyph.text = code;
        const Image image = drawLayers(font, {1. * cell, 1. * cell}, glyph);
        const Area ink = image.inkArea();
        const double advance = advanceOf(font, glyph) + font.number("spacing", 0);
        images.push_back(image.cropped(ink));
        // Turns a position in the cell into one relative to the cursor and the top of the line,
        // both boxes sharing the cell's centre. With a cell of 80 and an advance of 24, ink at x
        // 30 gets the offset 30 + (24 - 80) / 2 = 2; with a line height of 48, ink at y 26 gets 26
        // - 16 = 10.
        metrics.push_back(fmt::format("xoffset={} yoffset={} xadvance={}",
                                      std::lround(ink.x + (advance - cell) / 2),
                                      ink.y + (lineHeight - cell) / 2, std::lround(advance)));
    }
    const auto [page, areas] = pack(images);
    std::string text = fmt::format(
        "info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
        "page id=0 file=\"{}\"\nchars count={}\n",
        glyph.font, glyph.size, lineHeight, std::lround((lineHeight + capitalHeight(font, glyph)) / 2),
        page.width(), page.height(), pageName(font), areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        // Images were added from the space upwards, so index 0 is character 32.
        text += fmt::format("char id={} x={} y={} width={} height={} {} page=0\n", ' ' + i, areas[i].x,
                            areas[i].y, areas[i].width, areas[i].height, metrics[i]);
    }
    writeFile(directory / font.word(0), text);
    page.save(directory / pageName(font));
}

}  // namespace

void planPicture(const Statement& statement, const Planner& planner) {
    const std::string& name = statement.word(0);
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        statement.fail("a picture's name ends in .png or .jpg");
    addJob(statement, planner, {name}, bakePicture);
}

void planSheet(const Statement& statement, const Planner& planner) {
    if (!statement.word(0).ends_with(".plist")) statement.fail("a sheet's name ends in .plist");
    for (const Statement& frame : statement.children) {
        if (frame.kind != "picture") frame.fail("a sheet holds only pictures");
        // Frames are claimed by name as well, although they end up inside the page and not as
        // outputs of the job.
        planner.plan.claim(planner.folder, frame.word(0), frame);
    }
    // The list and its page share a stem: "a.plist" comes with "a.png".
    addJob(statement, planner, {statement.word(0), pageName(statement)}, bakeSheet);
}

void planDigits(const Statement& statement, const Planner& planner) {
    addJob(statement, planner, {statement.word(0)}, bakeDigits);
}

void planFont(const Statement& statement, const Planner& planner) {
    if (!statement.word(0).ends_with(".fnt")) statement.fail("a font's name ends in .fnt");
    addJob(statement, planner, {statement.word(0), pageName(statement)}, bakeFont);
}

}  // namespace bake
