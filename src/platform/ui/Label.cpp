#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Images.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

// What follows "key=" in a line of a bitmap font's description.
std::string_view fieldOf(std::string_view line, const std::string& key) {
    const auto start = line.find(' ' + key + '=');
    return start == line.npos ? "" : line.substr(start + key.size() + 2);
}

double numberOf(std::string_view line, const std::string& key) {
    return std::atof(std::string(fieldOf(line, key)).c_str());
}

}  // namespace

Label& Label::setText(std::string text) {
    if (text == text_) return *this;
    text_ = std::move(text);
    refresh();
    return *this;
}

Label& Label::setFit(double width) {
    fit_ = width;
    refresh();
    return *this;
}

void Label::refresh() {
    measured_ = measure();
    shrink_ = fit_ > 0 && measured_.width > fit_ ? fit_ / measured_.width : 1;
    setSize({measured_.width * shrink_, measured_.height * shrink_});
}

void Label::draw(Canvas& canvas, const Paint& paint) {
    Paint shrunk = paint;
    shrunk.transform = paint.transform * Transform::place({}, {shrink_, shrink_});
    drawText(canvas, shrunk, measured_);
}

TtfLabel::TtfLabel(std::string text, TextStyle style) : style_(std::move(style)) {
    setText(std::move(text));
}

void TtfLabel::setTextColor(Color color) {
    style_.color = color;
    style_.bottomColor.reset();
    refresh();
}

void TtfLabel::setOutline(double width) {
    style_.outline = width;
    refresh();
}

void TtfLabel::setFontSize(double points) {
    style_.size = points;
    refresh();
}

Size TtfLabel::measure() {
    picture_ = {};
    return Fonts::current().measure(text(), style_);
}

void TtfLabel::drawText(Canvas& canvas, const Paint& paint, Size measured) {
    const double wanted = Display::current().pixelsPerPoint();
    if (!picture_ || pixelsPerPoint_ != wanted) {
        pixelsPerPoint_ = wanted;
        picture_ = Fonts::current().render(text(), style_, wanted);
    }
    Paint ink = paint;
    if (std::exchange(ink.grey, false)) ink.tint = Color::hex(0xa0a0a0);  // a grey copy of white is white
    const Size size{picture_.size().width / wanted, picture_.size().height / wanted};
    canvas.draw(picture_, {measured.center() - size.center(), size}, ink);
}

GlyphLabel::GlyphLabel(std::string text, std::string_view atlas, Size cell, char first)
    : lineHeight_(cell.height) {
    const Image page = images().get(atlas);
    for (int i = 0; cell.width >= 1 && (i + 1) * cell.width <= page.size().width; ++i) {
        const Rect box{{i * cell.width, page.size().height - cell.height}, cell};
        const char code = static_cast<char>(first + i);
        Glyph glyph{page.part(box), {}, cell.width};
        if (code < '0' || code > '9') kern(glyph);
        glyphs_[code] = std::move(glyph);
    }
    setText(std::move(text));
}

// An atlas gives every glyph a whole cell. Digits keep theirs, so that a counting number stands still; a
// separator or a sign is drawn at the width of its ink and a little room, or "1,500" would read "1 , 500".
void GlyphLabel::kern(Glyph& glyph) {
    const Bitmap& bitmap = glyph.image.texture->bitmap();
    const Rect& region = glyph.image.region;
    if (bitmap.pixels.empty()) return;
    const auto inked = [&](int column) {
        for (int row = 0; row < region.size.height; ++row) {
            if (bitmap.at(region.origin + Vec2{column + 0.5, row + 0.5}) >> 24 >= 64) return true;
        }
        return false;
    };
    const int width = static_cast<int>(region.size.width);
    int left = 0, right = width;
    while (left < right && !inked(left)) ++left;
    while (right > left && !inked(right - 1)) --right;
    if (left == right) return;
    const double room = std::max(1.0, std::round(region.size.width * 0.06));
    glyph.offset.x = room - left;
    glyph.advance = std::min<double>(width, right - left + 2 * room);
}

GlyphLabel::GlyphLabel(std::string text, std::string_view fntFile) {
    Image page;
    std::istringstream lines(searchPath().read(fntFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) lineHeight_ = numberOf(line, "lineHeight");
        if (const auto file = fieldOf(line, "file"); line.starts_with("page ") && !file.empty()) {
            page = images().get(file.substr(1, file.find('"', 1) - 1));
        }
        if (!line.starts_with("char ")) continue;
        const Rect region{{numberOf(line, "x"), numberOf(line, "y")},
                          {numberOf(line, "width"), numberOf(line, "height")}};
        glyphs_[static_cast<char>(std::lround(numberOf(line, "id")))] = {
            {page.texture, region},
            {numberOf(line, "xoffset"), lineHeight_ - numberOf(line, "yoffset") - region.size.height},
            numberOf(line, "xadvance")};
    }
    if (glyphs_.empty()) reportMissing(fntFile);
    setText(std::move(text));
}

Size GlyphLabel::measure() {
    double width = 0;
    for (const char c : text()) {
        if (const auto glyph = glyphs_.find(c); glyph != glyphs_.end()) width += glyph->second.advance;
    }
    return {width, lineHeight_};
}

void GlyphLabel::drawText(Canvas& canvas, const Paint& paint, Size) {
    Vec2 pen;
    for (const char c : text()) {
        const auto found = glyphs_.find(c);
        if (found == glyphs_.end()) continue;
        const Glyph& glyph = found->second;
        canvas.draw(glyph.image, {pen + glyph.offset, glyph.image.size()}, paint);
        pen.x += glyph.advance;
    }
}

}  // namespace glim
