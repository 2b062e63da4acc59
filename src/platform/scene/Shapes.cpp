/*
 * Draws boxes, lines and clipped groups by handing their geometry to the canvas.
 */
#include "platform/scene/Shapes.h"

#include "platform/gfx/Canvas.h"

namespace glim {

ColorBox::ColorBox(Color color, double opacity) : color_(color) {
    Node::setSize(screenSize()).setOpacity(opacity);
}

void ColorBox::draw(Canvas& canvas, const Paint& paint) {
    canvas.fill(box(), color_, paint);
}

void Polyline::draw(Canvas& canvas, const Paint& paint) {
    canvas.stroke(points_, width_, color_, paint);
}

void RectClip::drawTree(Canvas& canvas, const Paint& paint) {
    // The call names Node, as a plain drawTree() would come back here without end.
    canvas.clip(window_, paint, [&] { Node::drawTree(canvas, paint); });
}

void PolygonClip::drawTree(Canvas& canvas, const Paint& paint) {
    canvas.mask(corners_, paint, [&] { Node::drawTree(canvas, paint); });
}

}  // namespace glim
