// Text on screen, anchored at its centre: TrueType, or glyphs cut from a picture.
#pragma once

#include <map>
#include <string>

#include "platform/gfx/Fonts.h"
#include "platform/scene/Node.h"

namespace glim {

class Label : public Node {
public:
    const std::string& text() const { return text_; }
    Label& setText(std::string text);
    // A longer text shrinks to this width.
    Label& setFit(double width);
    double fit() const { return fit_; }
    virtual void setTextColor(Color color) { setTint(color); }

protected:
    Label() { setAnchor({0.5, 0.5}); }

    // Call after anything that changes the text's size or look.
    void refresh();
    virtual Size measure() = 0;
    // In a box of the measured size.
    virtual void drawText(Canvas& canvas, const Paint& paint, Size measured) = 0;

private:
    void draw(Canvas& canvas, const Paint& paint) final;

    std::string text_;
    Size measured_;
    double fit_ = 0;
    double shrink_ = 1;
};

class TtfLabel : public Label {
public:
    explicit TtfLabel(std::string text = {}, TextStyle style = {});

    const TextStyle& style() const { return style_; }
    void setTextColor(Color color) override;
    void setOutline(double width);
    void setFontSize(double points);

private:
    Size measure() override;
    void drawText(Canvas& canvas, const Paint& paint, Size measured) override;

    TextStyle style_;
    Image picture_;  // made when first drawn, at the window's own resolution
    double pixelsPerPoint_ = 0;
};

class GlyphLabel : public Label {
public:
    // A digit atlas: one row of equal cells for consecutive characters.
    GlyphLabel(std::string text, std::string_view atlas, Size cell, char first = '0');
    // A bitmap font in the BMFont text format.
    GlyphLabel(std::string text, std::string_view fntFile);

private:
    struct Glyph {
        Image image;
        Vec2 offset;  // of its bottom left from the pen, which runs along the bottom of the line
        double advance;
    };

    static void kern(Glyph& glyph);
    Size measure() override;
    void drawText(Canvas& canvas, const Paint& paint, Size measured) override;

    std::map<char, Glyph> glyphs_;
    double lineHeight_ = 0;
};

}  // namespace glim
