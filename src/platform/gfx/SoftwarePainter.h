// Draws into memory. SDL's own software renderer copies a picture several times over to turn, scale or fade
// it, which is too slow for a big win; this does all three in one pass.
#pragma once

#include "platform/gfx/FilteredRows.h"
#include "platform/gfx/PixelRows.h"
#include "platform/gfx/RowWorkers.h"

namespace glim {

class SoftwarePainter : public Painter {
public:
    // `show` is handed each finished frame.
    explicit SoftwarePainter(std::function<void(const Bitmap&)> show,
                             RowWorkers& workers = RowWorkers::shared())
        : show_(std::move(show)), workers_(workers) {}

    void begin(Size pixels) override;
    void present() override { show_(frame_); }
    void setClip(const Rect& box) override;
    void fill(const Rect& box, Ink ink) override;
    void draw(const std::shared_ptr<const Texture>& texture, const Rect& region, const Transform& place,
              Ink ink) override;
    void shade(std::span<const Vertex> triangles) override;
    void stroke(std::span<const Vec2> points, std::span<const Vec2> sides,
                std::span<const ColorStop> stops) override;
    void mask(std::span<const Vec2> polygon, const std::function<void()>& content) override;

private:
    // A row of the frame that a polygon covers.
    struct Row {
        Vec2 first;                // the middle of its first pixel
        std::span<Pixel> target;   // its pixels
        int piece;                 // which of the polygons whose rows are drawn together
        std::size_t offset;        // how many pixels the polygon's rows above it have
        std::span<Pixel> scratch;  // room for the pixels that are about to be laid on
    };
    struct Span {
        int y, left, right, piece;
        std::size_t offset;
    };

    // Calls `visit(row)` for each row of the frame that a convex polygon covers inside the clip; a large
    // polygon's rows at once on several threads. Polygons that share an edge share no pixel and leave no gap.
    // The rows of polygons that share no pixel can be gathered, and drawn at once.
    void addRows(std::span<const Vec2> polygon, int piece = 0);
    template <class Visit>
    void visitRows(Visit visit);
    template <class Visit, class Prepare = void (*)(std::size_t)>
    void eachRow(
        std::span<const Vec2> polygon, Visit visit, Prepare prepare = [](std::size_t) {});
    void shadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    std::function<void(const Bitmap&)> show_;
    Bitmap frame_;
    Bitmap aside_;  // for masks
    Rect clip_;
    RowWorkers& workers_;
    std::vector<Span> spans_;
    std::vector<std::vector<Pixel>> scratch_;  // a row of room for each part of a polygon
    FilteredRows filteredRows_;
};

}  // namespace glim
