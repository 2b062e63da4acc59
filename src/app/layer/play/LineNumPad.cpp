/*
 * Adjusts the look of a number plate from a layout: its colour, outline, size and depth, or digits
 * drawn from an atlas.
 */
#include "app/layer/play/LineNumPad.h"

namespace glim {

LineNumPad::LineNumPad()
    : layout_(addChild<Layout>(0, "bg_linenum")),
      plate_(layout_.sprite("line_pad")),
      number_(layout_.label("linenum_label")),
      caption_(layout_.label("font_label")) {
    setLineFontVisible(false);
}

Label& LineNumPad::showDigits(const std::string& atlas, Size cell, Vec2 at) {
    // The hidden label still supplies the text, which is taken here, so the number must be set
    // before this call.
    number_.setVisible(false);
    Label& digits = plate_.addChild<GlyphLabel>(1, number_.text(), atlas, cell);
    digits.setPosition(at);
    return digits;
}

void LineNumPad::setNumColor(Color color) {
    number_.setTextColor(color);
    caption_.setTextColor(color);
}

void LineNumPad::setNumOutline(double width) {
    for (Label* label : {&number_, &caption_}) {
        // A label of another type than TtfLabel is left as it is.
        if (auto* text = dynamic_cast<TtfLabel*>(label)) text->setOutline(width);
    }
}

void LineNumPad::setNumSize(double points) {
    if (auto* text = dynamic_cast<TtfLabel*>(&number_)) text->setFontSize(points);
}

void LineNumPad::setNumUnderPad() {
    number_.setDepth(plate_.depth() - 1);
}

}  // namespace glim
