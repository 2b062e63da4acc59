// A picture, anchored at its centre.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"

namespace glim {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view image = {}, Vec2 position = {});

    const Image& image() const { return image_; }
    // The sprite takes the picture's size, unless it has been given one.
    Sprite& setImage(std::string_view name);
    Sprite& setImage(Image image);
    // From now on every picture is stretched to this size.
    Node& setSize(Size size) override;

    // Shows the frames in turn and stays on the last. Further steps can be chained on, forever() included.
    Tween animate(const std::vector<std::string>& frames, Seconds perFrame);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Image image_;
    bool sized_ = false;
};

// frameNames("coin{}.png", 1, 3); counts down when `last` is below `first`.
std::vector<std::string> frameNames(std::string_view pattern, int first, int last);

// A picture whose border keeps its width at any size.
class StretchFrame : public Sprite {
public:
    using Sprite::Sprite;

    // Without one, a third of the picture's shorter side.
    void setInset(double inset) { inset_ = inset; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    double inset_ = 0;
};

// A picture that is uncovered from its left edge, or from its bottom.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent > 0 ? std::min(percent, 100.0) : 0; }
    void setVertical(bool vertical) { vertical_ = vertical; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    double percent_ = 0;
    bool vertical_ = false;
};

}  // namespace glim
