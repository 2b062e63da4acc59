// Draws into memory. SDL's own software renderer copies a picture several times over to turn, scale or fade
// it, which is too slow for a big win; this does all three in one pass.
//
// What a frame asks for is written down as it comes, and painted when the frame is presented: the frame is
// cut into bands of rows, and each band is painted, everything in order, by whichever thread takes it. Each
// pixel goes through the same steps in the same order however the bands are shared, so the frame is always
// the same. A band whose list of drawing is just as in the frame before keeps its pixels: only the bands that
// changed are painted, and handed on to be shown.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "platform/gfx/KeptRows.h"
#include "platform/gfx/PixelRows.h"
#include "platform/gfx/RowWorkers.h"

namespace glim {

class SoftwarePainter : public Painter {
public:
    using Rows = Bitmap::Rows;
    // Each finished frame, and the rows of it that are not as in the frame shown before, in order. None when
    // nothing changed.
    using Show = std::function<void(const Bitmap& frame, std::span<const Rows> changed)>;

    // Bands of about `rowsInABand` rows are shared out: enough of them that the threads end at about the same
    // time.
    explicit SoftwarePainter(Show show, RowWorkers& workers = RowWorkers::shared(), int rowsInABand = 32)
        : show_(std::move(show)), workers_(workers), rowsInABand_(std::max(1, rowsInABand)) {}

    void begin(Size pixels) override;
    void present() override;
    // Paints every band afresh at the next present, even that of a frame already presented, and hands on the
    // whole frame: for a window that has lost its pixels.
    void repaintEverything();
    // The frame as last presented, whole, and the rows of it that were painted.
    const Bitmap& frame() const { return frame_; }
    std::span<const Rows> changed() const { return changedRows_; }
    void setClip(const Rect& box) override;
    void fill(const Rect& box, Ink ink) override;
    void draw(const std::shared_ptr<const Texture>& texture, const Rect& region, const Transform& place,
              Ink ink) override;
    void shade(std::span<const Vertex> triangles) override;
    void stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                std::span<const ColorStop> stops) override;
    void mask(std::span<const Vec2> polygon, const std::function<void()>& content) override;

private:
    // Whole pixels: the first row and column, and the ones after the last.
    struct Box {
        int top = 0, bottom = 0, left = 0, right = 0;
    };
    // A stretch of a recording's points, vertices, stops or shades.
    struct Stretch {
        std::size_t first = 0, size = 0;
    };

    // What was asked for, in the order asked.
    struct Fill {
        Rect box;
        Pixel color;
        Ink ink;
    };
    struct Draw {
        std::shared_ptr<const Texture> texture;
        const Bitmap* bitmap;
        Rect region;
        Transform place;
        Ink ink;
        Kept kept;
        std::optional<Pixel> uniform;  // the picture's only pixel, laid as a fill
    };
    struct Shade {
        Stretch triangles;
    };
    struct Line {
        Stretch points, sides;  // in `points`
        Stretch stops;          // in `stops`
        Stretch shades;         // its colours across, in `shades`
        double low, high;       // how far across it runs, in its widths
        Kept kept;
    };
    struct Mask {
        Stretch polygon;
        bool ends;  // the content is done: the polygon is put back
    };
    struct Command {
        Rect clip;
        int top, bottom;  // the rows that it may touch
        int left, right;  // and the columns
        std::variant<Fill, Draw, Shade, Line, Mask> what;
    };
    // All that a frame asked for, and which of it each band is to paint.
    struct Recording {
        Size size;
        std::vector<Command> commands;
        std::vector<Vec2> points;
        std::vector<Vertex> vertices;
        std::vector<ColorStop> stops;
        std::vector<Pixel> shades;
        std::vector<std::vector<std::uint32_t>> inBand;  // the commands that touch each band, in order

        void clear(std::size_t bands);
        // Whether the two paint the same pixels, each from its own recording.
        bool paintsAsIn(const Recording& other, const Command& mine, const Command& theirs) const;
        template <class Item>
        bool sameItems(const Recording& other, Stretch mine, Stretch theirs,
                       std::vector<Item> Recording::*items) const;
    };

    // A row of the frame that a polygon covers.
    struct Row {
        Vec2 first;                // the middle of its first pixel
        int y, left;               // and that pixel
        std::span<Pixel> target;   // its pixels
        int piece;                 // which of the polygons whose rows are drawn together
        std::span<Pixel> scratch;  // room for the pixels that are about to be laid on
    };
    struct Span {
        int y, left, right, piece;
    };
    // A piece of a line: where it starts, its way, and how its shades lie across it.
    struct Piece {
        Vec2 from, way;
        double scale;
    };
    // The rows that a band keeps for one drawing, one after the other: to be laid on, or to be added.
    struct KeptBand {
        std::vector<Pixel>* pixels = nullptr;
        bool complete = false;
        bool keeps = false;  // its rows may be added
        std::size_t laid = 0;
        std::size_t most = 0;  // of its pixels, as far as is known

        // The next row's kept pixels, where they are all there.
        const Pixel* take(std::size_t length);
        // Room for the next row's pixels, which are to be kept; none when they are not.
        std::span<Pixel> room(std::size_t length);
    };
    // Columns of a band that are to be painted: whole blocks of them, but for the last, which may be short.
    struct Columns {
        int left = 0, right = 0;
    };
    static constexpr int columnsInABlock = 32;
    static constexpr std::uint32_t never = std::numeric_limits<std::uint32_t>::max();
    // Columns of a band that are painted from the same drawing of its list on, over the same ground, and
    // whose pixels are kept after the same drawing (`never` for none).
    struct Run {
        enum class Ground : std::uint8_t { cleared, putBack, covered };
        int left = 0, right = 0;
        std::uint32_t start = 0, keep = never;
        Ground ground = Ground::cleared;

        bool paintedAs(const Run& other) const {
            return start == other.start && keep == other.keep && ground == other.ground;
        }
    };
    // Rows of the frame that one thread paints at a time, and what it needs for them.
    struct Band {
        int top = 0, bottom = 0;
        Bitmap* target = nullptr;  // the frame, or inside a mask the pixels set aside
        Rect clip;                 // the command's clip, cut to the band
        std::vector<Span> spans;
        std::vector<Pixel> scratch;
        std::vector<Piece> pieces;
        // How many of its drawings, from the first, are as in the frame before, and the columns that the
        // others touch, in order: only there can its pixels change. While it is painted, the columns that
        // the drawing at hand is laid on.
        std::size_t same = 0;
        bool afresh = true;  // nothing is known of the frame before
        std::vector<Columns> windows;
        bool whole = true;  // the windows are the whole band
        // Its pixels in each block of columns after as many drawings of its list as `settledAfter` says
        // there, never inside a mask: what lies beneath what moves, to be put back instead of painted.
        std::vector<Pixel> settled;
        std::vector<std::uint32_t> settledAfter;
        // Worked out as it is painted: in each block, the first drawing that is not as the one in its place
        // in the frame before; for each count of drawings, the most of them after which no mask is open; and
        // the runs of columns in its windows.
        std::vector<std::uint32_t> changedAt, changedBefore;  // this time and the last time it was painted
        std::vector<std::uint32_t> maskFree;
        std::vector<Run> runs;
        bool fromScratch = true;                     // nothing of it is put back
        std::chrono::steady_clock::duration cost{};  // of its last painting
    };

    // Writes down what is to be painted within `outline`, if any of it shows, and says whether it did.
    bool record(std::span<const Vec2> outline, decltype(Command::what) what);
    Stretch keep(std::span<const Vec2> points);  // in `points`
    Box boxOf(std::span<const Vec2> polygon) const;
    int bandAt(int row) const;
    // How many of the band's drawings, from the first, are as in the frame before.
    std::size_t sameAsBefore(std::size_t band) const;
    // The columns of the band that the drawings between the same at its head and at its tail touch.
    void findWindows(std::size_t band);
    // The last drawing outside a mask that covers the band, and where masks are open.
    std::optional<std::size_t> findCover(Band& band, std::span<const std::uint32_t> commands) const;
    void findChangedBlocks(Band& band);
    // How each block of the windows is painted: over the pixels put back, from the last drawing that covers
    // the band, or on cleared pixels; and after which drawing its pixels are kept.
    void planRuns(Band& band, std::optional<std::size_t> cover, std::size_t count);
    Run runAt(const Band& band, int block, std::optional<std::size_t> cover) const;
    // The blocks that a command may touch: the first and the one after the last.
    std::pair<int, int> blocksOf(const Command& command) const;
    int blocksAcross() const { return (frame_.width + columnsInABlock - 1) / columnsInABlock; }
    void layGround(Band& band);
    void keepRuns(Band& band, std::size_t after);
    // The windows become the columns of the runs that have started by drawing `at`.
    void openRuns(Band& band, std::size_t at) const;
    bool touchesWindows(const Band& band, const Command& command) const;
    // Which bands are to be painted, and the rows that they make up.
    void findChanges();

    bool coversBand(const Command& command, const Band& band) const;
    void paintBand(Band& band);
    KeptBand keptIn(const Band& band, Kept kept, std::size_t most) const;
    void paint(Band& band, const Fill& fill);
    void paint(Band& band, const Draw& draw);
    void paint(Band& band, const Shade& shade);
    void paint(Band& band, const Line& line);
    void paint(Band& band, const Mask& mask);
    void shadeTriangle(Band& band, const Vertex& a, const Vertex& b, const Vertex& c);

    // Gathers the rows of the band that a convex polygon covers inside the band's clip. Polygons that share
    // an edge share no pixel and leave no gap, so the rows of several can be gathered and drawn at once.
    static void addRows(Band& band, std::span<const Vec2> polygon, int piece = 0);
    // Calls `visit(row)` for each gathered row.
    template <class Visit>
    static void visitRows(Band& band, Visit visit);
    template <class Visit>
    static void eachRow(Band& band, std::span<const Vec2> polygon, Visit visit);
    // Calls `lay(at, length)` for each stretch of the row, from its pixel `at` on, that lies in a window.
    template <class Lay>
    static void eachWindow(const Band& band, const Row& row, Lay lay);

    Show show_;
    Bitmap frame_;
    Bitmap aside_;  // for masks
    Rect clip_;
    RowWorkers& workers_;
    int rowsInABand_;
    Recording now_, before_;
    std::vector<Vec2> outline_;  // room to find where a command lies
    std::vector<Band> bands_;
    std::vector<int> changedBands_;
    std::vector<Rows> changedRows_;
    bool painted_ = false;
    bool everything_ = true;  // to be painted at the next present
    KeptRows<Placement> keptPictures_;
    KeptRows<LinePlacement> keptLines_;
};

}  // namespace glim
