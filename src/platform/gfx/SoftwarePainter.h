// Draws into memory. SDL's own software renderer copies a picture several times over to turn, scale or fade
// it, which is too slow for a big win; this does all three in one pass.
#pragma once

#include "platform/gfx/FilteredRows.h"
#include "platform/gfx/PixelRows.h"

namespace glim {

class SoftwarePainter : public Painter {
public:
    // `show` is handed each finished frame.
    explicit SoftwarePainter(std::function<void(const Bitmap&)> show) : show_(std::move(show)) {}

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
    // Calls `visit(middle of the first pixel, pixels)` for each row of the frame that a convex polygon
    // covers inside the clip. Polygons that share an edge share no pixel and leave no gap.
    template <class Visit>
    void eachRow(std::span<const Vec2> polygon, Visit visit);
    void shadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    std::function<void(const Bitmap&)> show_;
    Bitmap frame_;
    Bitmap aside_;  // for masks
    Rect clip_;
    std::vector<Pixel> row_;  // the pixels that are about to be laid on
    FilteredRows filteredRows_;
};

}  // namespace glim
