// The plate beside the reels that says how many lines the machine plays.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class LineNumPad : public Node {
public:
    LineNumPad();

    void setPadPosition(Vec2 position) { layout_.setPosition(position); }

    void setPadTexture(std::string_view image) { plate_.setImage(image); }
    void setPadColor(Color color) { plate_.setTint(color); }
    void setPadFlipX(bool mirrored) { plate_.setScale({mirrored ? -1 : 1, 1}); }
    // The labels stay.
    void setPadVisible(bool visible) { plate_.setOpacity(visible ? 255 : 0); }

    void setLineNum(int lines) { number_.setText(std::to_string(lines)); }
    void moveLineNumBy(Vec2 offset) { number_.moveBy(offset); }
    void setLineNumScale(double scale) { number_.setScale(scale); }
    // Colours the caption too.
    void setNumColor(Color color);
    // Of the number and the caption; 0 draws them flat.
    void setNumOutline(double width);
    // Of the number's font, in points, before its scale.
    void setNumSize(double points);
    // The plate is drawn over the number, through an opening of its own.
    void setNumUnderPad();

    // The caption under the number, hidden at first.
    void setLineFontVisible(bool visible) { caption_.setVisible(visible); }
    void moveLineFontBy(Vec2 offset) { caption_.moveBy(offset); }
    void setFontNumScale(double scale) { caption_.setScale(scale); }
    // The number in a digit atlas's glyphs, at that place from the plate's lower left, in place of the font.
    Label& showDigits(const std::string& atlas, Size cell, Vec2 at);

private:
    Layout& layout_;
    Sprite& plate_;
    Label& number_;
    Label& caption_;
};

}  // namespace glim
