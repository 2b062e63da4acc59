/*
 * Draws a picture in the node's box, whole, with a fixed border or partly uncovered, and plays
 * lists of pictures as animations. Every change of picture ends in setImage(Image), which also
 * fits the box to it unless a size was set.
 */
#include "platform/scene/Sprite.h"

#include <fmt/format.h>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Images.h"

namespace glim {

Sprite::Sprite(std::string_view image, Vec2 position) {
    setImage(image).setAnchor({0.5, 0.5}).setPosition(position);
}

Sprite& Sprite::setImage(std::string_view name) {
    return setImage(images().get(name));
}

Sprite& Sprite::setImage(Image image) {
    image_ = std::move(image);
    // Goes to Node directly, since the sprite's own setSize() would set sized_ and stop later
    // pictures from changing the size.
    if (!sized_) Node::setSize(image_.size());
    return *this;
}

Node& Sprite::setSize(Size size) {
    sized_ = true;
    return Node::setSize(size);
}

Tween Sprite::animate(const std::vector<std::string>& frames, Seconds perFrame) {
    std::vector<Image> pictures;
    for (const auto& name : frames) pictures.push_back(images().get(name));
    if (pictures.empty()) return tween();

    setImage(pictures.front());
    const auto count = static_cast<double>(pictures.size());
    return tween().animate(perFrame * count, [this, count, pictures = std::move(pictures)](double t) {
        // With 4 frames, t = 0.5 gives index 2; at t = 1 the limit holds it at 3, the last.
        const Image& picture = pictures[static_cast<std::size_t>(std::min(t * count, count - 1))];
        if (picture.name != image_.name) setImage(picture);
    });
}

void Sprite::draw(Canvas& canvas, const Paint& paint) {
    canvas.draw(image_, box(), paint);
}

std::vector<std::string> frameNames(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = last < first ? -1 : 1;
    // The end lies one step past last, so last is included: 3 to 1 gives 3, 2, 1.
    for (int i = first; i != last + step; i += step) names.push_back(fmt::format(fmt::runtime(pattern), i));
    return names;
}

void StretchFrame::draw(Canvas& canvas, const Paint& paint) {
    const Size picture = image().size();
    // A picture of 90 by 64 without an inset gets 21.
    canvas.drawFrame(image(), box(),
                     inset_ > 0 ? inset_ : std::floor(std::min(picture.width, picture.height) / 3), paint);
}

void ProgressBar::draw(Canvas& canvas, const Paint& paint) {
    Rect shown = box();
    (vertical_ ? shown.size.height : shown.size.width) *= percent_ / 100;
    // Clipping uncovers the picture without squeezing it: 25 percent of a width of 200 shows 50.
    canvas.clip(shown, paint, [&] { Sprite::draw(canvas, paint); });
}

}  // namespace glim
