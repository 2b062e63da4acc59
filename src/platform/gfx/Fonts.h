// Measures and draws TrueType text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Current.h"
#include "platform/gfx/Texture.h"

struct _TTF_Font;

namespace glim {

enum class Align { left, center, right };

struct TextStyle {
    std::string font = "HelveticaNeue-CondensedBold.ttf";
    double size = 24;
    Color color = Color::white();
    std::optional<Color> bottomColor;  // makes a gradient
    double outline = 0;
    Color outlineColor = Color::black();
    double shadow = 0;
    Align align = Align::center;
    double wrap = 0;  // the longest line, or 0 to break only at "\n"
};

class Fonts : public Current<Fonts> {
public:
    Fonts();
    ~Fonts();

    Size measure(const std::string& text, const TextStyle& style);
    // The text in the middle of a picture that has room for its outline and shadow.
    Image render(const std::string& text, const TextStyle& style, double pixelsPerPoint);

    void releaseUnused() { faces_.clear(); }

private:
    struct Face {
        std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> font;
    };

    _TTF_Font* face(const std::string& font, double size, int outline = 0);
    std::vector<std::string> breakLines(const std::string& text, const TextStyle& style);

    std::map<std::tuple<std::string, int, int>, Face> faces_;
};

}  // namespace glim
