#include "platform/gfx/Fonts.h"

#include <SDL_ttf.h>

#include <sstream>

#include "platform/core/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

constexpr double lineSpacing = 1.2;
constexpr int widestText = 4096;

// From a copy in memory that all its sizes share: on a file, every glyph would cost several system calls.
TTF_Font* open(const std::filesystem::path& file, int size) {
    static std::map<std::filesystem::path, std::string> copies;
    std::string& bytes = copies[file];
    if (bytes.empty()) bytes = readFile(file).value_or("");
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, size);
}

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

int capHeight(TTF_Font* font) {
    int top = 0;
    TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Lines of text are laid on it.
struct Page : Bitmap {
    // Transparent, but already of the edge's colour, so that filtering leaves no dark fringe.
    Page(int width, int height, Color edge)
        : Bitmap{width, height, std::vector(width * height, pack(edge, 0))} {}

    template <class ColorOfRow>
    void lay(TTF_Font* font, const std::string& line, int left, int top, double strength,
             ColorOfRow colorOfRow) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> mask(
            TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!mask) return;
        for (int y = std::max(0, top); y < std::min(height, top + mask->h); ++y) {
            const Color color = colorOfRow(y);
            const auto* coverage = static_cast<const std::uint8_t*>(mask->pixels) + (y - top) * mask->pitch;
            for (int x = std::max(0, left); x < std::min(width, left + mask->w); ++x) {
                if (coverage[x - left])
                    blend(pixels[y * width + x], color, coverage[x - left] * strength / 255);
            }
        }
    }

    static void blend(std::uint32_t& pixel, Color color, double alpha) {
        if (alpha >= 1 || pixel >> 24 == 0) {
            pixel = pack(color, static_cast<std::uint32_t>(alpha * 255 + 0.5));
            return;
        }
        const double total = alpha + (pixel >> 24) / 255.0 * (1 - alpha);
        pixel = pack(mix(Color::hex(static_cast<int>(pixel & 0xffffff)), color, alpha / total),
                     rounded(total * 255));
    }
};

}  // namespace

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::face(const std::string& font, double size, int outline) {
    const auto key = std::tuple(font, std::max(1, rounded(size)), outline);
    if (const auto known = faces_.find(key); known != faces_.end()) return known->second.font.get();

    const auto path = searchPath().find(font);
    TTF_Font* opened = path ? open(*path, std::get<1>(key)) : nullptr;
    if (opened) {
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outline);
    } else {
        reportMissing(font);
    }
    faces_.emplace(key, Face{{opened, TTF_CloseFont}});
    return opened;
}

std::vector<std::string> Fonts::breakLines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (style.wrap <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
            if (lines.back().empty() || widthOf(face(style.font, style.size), longer) <= style.wrap) {
                lines.back() = longer;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

Size Fonts::measure(const std::string& text, const TextStyle& style) {
    TTF_Font* font = face(style.font, style.size);
    if (!font) return {};
    const auto lines = breakLines(text, style);
    int width = 0;
    for (const auto& line : lines) width = std::max(width, widthOf(font, line));
    return {width, std::max<double>(1, lines.size()) * style.size * lineSpacing};
}

Image Fonts::render(const std::string& text, const TextStyle& style, double pixelsPerPoint) {
    const double size = style.size * pixelsPerPoint;
    const int outline = rounded(style.outline * pixelsPerPoint);
    const int shadow = rounded(style.shadow * pixelsPerPoint);
    TTF_Font* font = face(style.font, size);
    TTF_Font* edge = face(style.font, size, outline);
    const auto lines = font ? breakLines(text, style) : std::vector<std::string>();
    if (lines.empty()) return {};

    int width = 0;
    for (const auto& line : lines) width = std::min(widestText, std::max(width, widthOf(font, line)));
    const int margin = outline + shadow + rounded(size / 8) + 1;
    const int lineHeight = rounded(size * lineSpacing);
    const int caps = capHeight(font);
    Page page(width + 2 * margin, lineHeight * static_cast<int>(lines.size()) + 2 * margin,
              outline ? style.outlineColor : style.color);

    for (int lineTop = margin; const auto& line : lines) {
        const int left =
            margin + (width - std::min(width, widthOf(font, line))) * static_cast<int>(style.align) / 2;
        const int capsTop = lineTop + (lineHeight - caps) / 2;  // capitals sit in the middle of their line
        const int top = capsTop + caps - TTF_FontAscent(font);
        if (shadow)
            page.lay(edge, line, left - outline, top - outline + shadow, 0.55,
                     [](int) { return Color::black(); });
        if (outline)
            page.lay(edge, line, left - outline, top - outline, 1, [&](int) { return style.outlineColor; });
        page.lay(font, line, left, top, 1, [&](int y) {
            const double share = std::clamp((y - capsTop) / std::max(1.0, 1.0 * caps), 0.0, 1.0);
            return mix(style.color, style.bottomColor.value_or(style.color), share);
        });
        lineTop += lineHeight;
    }
    return Image::whole(Texture::from(std::move(page)));
}

}  // namespace glim
