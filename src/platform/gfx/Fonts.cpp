/*
 * Turns text into textures through SDL_ttf. Text is broken into lines, each line is rendered as a
 * coverage mask, and the masks are blended onto one page as shadow, outline and fill, in that
 * order. Opened faces are cached by file, whole size and outline, so measuring and drawing share
 * them. Measuring works in the style's own units, while drawing scales size, outline and shadow to
 * pixels first.
 */
#include "platform/gfx/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cstring>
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
    // An open font goes on reading from these bytes, so a copy must stay where it is. A map never
    // moves its elements, and a non-empty copy is not written again. An empty one is read anew on
    // the next call.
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

// The height of a capital above the baseline, taken from the top of H. It stays 0 if the font
// cannot give its metrics.
int capHeight(TTF_Font* font) {
    int top = 0;
    TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// How much of a pixel a glyph covers, 0 to 255, row by row: as the font draws a line of text.
using Coverage = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface has one byte per pixel, an index into a ramp from background to foreground, so that
// byte serves directly as coverage. Empty text gives a null surface, which lay passes over.
Coverage coverageOf(TTF_Font* font, const std::string& line) {
    return {TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
}

// Lines of text are laid on it.
struct Page : Bitmap {
    // Transparent, but already of the edge's colour, so that filtering leaves no dark fringe.
    Page(int width, int height, Color edge)
        : Bitmap{width, height, std::vector(width * height, pack(edge, 0))} {}

    template <class ColorOfRow>
    void lay(const Coverage& mask, int left, int top, double strength, ColorOfRow colorOfRow) {
        if (!mask) return;
        std::array<std::uint8_t, 256> alphas;  // of each coverage
        // Worked out once per mask instead of once per pixel. At strength 0.55, full coverage of
        // 255 gives 140.75, cut to 140.
        for (int c = 0; c < 256; ++c) alphas[c] = static_cast<std::uint8_t>(c * strength + 0.5);
        // Clipped to the page on both sides, so a mask may start left of it or reach beyond it.
        const int from = std::max(0, left), to = std::min(width, left + mask->w);
        for (int y = std::max(0, top); y < std::min(height, top + mask->h); ++y) {
            const Color color = colorOfRow(y);
            // Shifted back by left so that the page's x indexes the mask too: with left 20, x 20
            // reads mask column 0. Rows are pitch bytes apart, which can be more than the mask's
            // width.
            const auto* coverage =
                static_cast<const std::uint8_t*>(mask->pixels) + (y - top) * mask->pitch - left;
            std::uint32_t* const row = &pixels[y * width];
            for (int x = from; x < to; ++x) {
                // Most of a line of text is the room between and around its glyphs: passed eight at a time.
                if (std::uint64_t eight; x + 8 <= to && (std::memcpy(&eight, coverage + x, 8), eight == 0)) {
                    // The loop's own step adds the eighth.
                    x += 7;
                    continue;
                }
                if (const int alpha = alphas[coverage[x]]) blend(row[x], color, alpha);
            }
        }
    }

    // `alpha` of `color` over what lies there already.
    static void blend(std::uint32_t& pixel, Color color, int alpha) {
        // Colours are stored unmultiplied by alpha, so the new colour's share is its part of the
        // combined alpha. White at 128 over black at 128 gives a total of about 191.7 and a share
        // of about 0.67: the pixel becomes grey 170 with alpha 192.
        const int below = static_cast<int>(pixel >> 24);
        if (alpha == 255 || below == 0) {
            pixel = pack(color, alpha);
            return;
        }
        const float total = alpha + below * (255 - alpha) / 255.0F, share = alpha / total;
        const auto channel = [&](int shift, std::uint8_t to) {
            const float from = static_cast<float>(pixel >> shift & 0xff);
            return static_cast<std::uint32_t>(from + (to - from) * share + 0.5F) << shift;
        };
        pixel = static_cast<std::uint32_t>(total + 0.5F) << 24 | channel(16, color.r) | channel(8, color.g) |
                channel(0, color.b);
    }
};

}  // namespace

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed while the library still runs; left to the member's own destructor, they
    // would be closed after TTF_Quit.
    faces_.clear();
    TTF_Quit();
}

// Sizes are rounded to whole ones, at least 1, so 23.6 and 24.4 share a face. The outline is part
// of the key because it is set on the font itself, and render needs the plain and the outlined
// face at once. A font that fails to open is remembered as null, so the same key is not reported
// again until the faces are released. The pointer is valid only until then.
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
    // An empty line in the middle is kept, but a newline at the very end adds none, and empty text
    // gives no lines.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (style.wrap <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        lines.emplace_back();
        // Reading word by word turns any run of spaces into a single one.
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
            // The first word of a line is taken whatever its width, so a word longer than the wrap
            // stands alone and is not split.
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
    // Text without lines still gets the height of one: 28.8 at size 24.
    return {width, std::max<double>(1, lines.size()) * style.size * lineSpacing};
}

Image Fonts::render(const std::string& text, const TextStyle& style, double pixelsPerPoint) {
    const double size = style.size * pixelsPerPoint;
    const int outline = rounded(style.outline * pixelsPerPoint);
    const int shadow = rounded(style.shadow * pixelsPerPoint);
    TTF_Font* font = face(style.font, size);
    TTF_Font* edge = face(style.font, size, outline);
    // Breaks are measured at the style's size, not at the pixel size, so they match those of
    // measure at any scale.
    const auto lines = font ? breakLines(text, style) : std::vector<std::string>();
    if (lines.empty()) return {};

    // Each line is shaped once for its outline and once for its fill; its width is that of its fill.
    struct Line {
        Coverage fill, rim;
        int width;
    };
    std::vector<Line> laid;
    int width = 0;
    for (const auto& text : lines) {
        Coverage fill = coverageOf(font, text);
        const int lineWidth = fill ? std::min(widestText, fill->w) : 0;
        laid.push_back({std::move(fill),
                        shadow || outline ? coverageOf(edge, text) : Coverage(nullptr, SDL_FreeSurface),
                        lineWidth});
        width = std::max(width, lineWidth);
    }
    // Added on all four sides, though the shadow falls only downwards, to keep the text in the
    // middle. Size 40 with outline 2 and shadow 3 gives 2 + 3 + 5 + 1 = 11.
    const int margin = outline + shadow + rounded(size / 8) + 1;
    const int lineHeight = rounded(size * lineSpacing);
    const int caps = capHeight(font);
    Page page(width + 2 * margin, lineHeight * static_cast<int>(lines.size()) + 2 * margin,
              outline ? style.outlineColor : style.color);

    for (int lineTop = margin; const Line& line : laid) {
        const int left = margin + (width - line.width) * static_cast<int>(style.align) / 2;
        const int capsTop = lineTop + (lineHeight - caps) / 2;  // capitals sit in the middle of their line
        // A mask's baseline lies one ascent below its top, so this puts the baseline at the foot
        // of the centred capitals.
        const int top = capsTop + caps - TTF_FontAscent(font);
        // The shadow is the outline's shape.
        if (shadow)
            page.lay(line.rim, left - outline, top - outline + shadow, 0.55,
                     [](int) { return Color::black(); });
        // The outlined mask is larger by the outline on each side, hence the step back to line up
        // with the fill.
        if (outline)
            page.lay(line.rim, left - outline, top - outline, 1, [&](int) { return style.outlineColor; });
        page.lay(line.fill, left, top, 1, [&](int y) {
            // Runs from 0 at the top of the capitals to 1 at the baseline; anything above or below
            // takes the end colour. The lower bound of 1 avoids dividing by zero when the capital
            // height is 0.
            const double share = std::clamp((y - capsTop) / std::max(1.0, 1.0 * caps), 0.0, 1.0);
            return mix(style.color, style.bottomColor.value_or(style.color), share);
        });
        lineTop += lineHeight;
    }
    return Image::whole(Texture::from(std::move(page)));
}

}  // namespace glim
