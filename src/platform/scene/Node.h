// One thing on screen, and the owner of its children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Task.h"
#include "platform/gfx/Transform.h"
#include "platform/scene/Tween.h"

namespace glim {

class Canvas;
struct Paint;

// In screen coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

// Whether a node is offered touches, topmost first, and what its claim does to those beneath.
enum class TouchMode {
    none,
    share,      // the nodes beneath are asked too
    swallow,    // they are not
    intercept,  // as share, but it is asked before its own children
};

// A child is placed from the bottom left of its parent's box. Children of negative depth draw beneath their
// parent; at equal depth the later one is on top. Tint, opacity, grey and visibility pass on to the children.
class Node : public Owner {
public:
    // What a timeline adds to the node's own placement, so that code and keyframes can both move it.
    struct Pose {
        Vec2 offset;
        double rotation = 0;
        double scale = 1;
        Vec2 stretch{1, 1};
    };

    template <class T, class... Args>
    T& addChild(int depth, Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...), depth);
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int depth = 0) {
        T& added = *child;
        adopt(std::move(child), depth);
        return added;
    }

    // At once it stops drawing, ticking and taking touches, and its handles turn false. The object itself
    // lasts to the end of the frame, so this is safe inside any of its own callbacks.
    void removeFromParent();
    void removeAllChildren();
    // Moves it, with its children, tweens and tasks, under another parent.
    Node& moveTo(Node& parent, int depth);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    const std::string& name() const { return name_; }
    int tag() const { return tag_; }
    int depth() const { return depth_; }
    Vec2 position() const { return position_; }
    Size size() const { return size_; }
    Vec2 anchor() const { return anchor_; }
    Vec2 scale() const { return scale_; }
    double rotation() const { return rotation_; }
    Color tint() const { return tint_; }
    double opacity() const { return opacity_; }
    bool visible() const { return visible_; }
    bool isGrey() const { return grey_; }
    bool clips() const { return clips_; }
    TouchMode touchMode() const { return touchMode_; }
    Pose& pose() { return pose_; }

    Node& setName(std::string name) { return set(name_, std::move(name)); }
    Node& setTag(int tag) { return set(tag_, tag); }
    Node& setDepth(int depth);
    Node& setPosition(Vec2 position) { return set(position_, position); }
    Node& moveBy(Vec2 offset) { return set(position_, position_ + offset); }
    virtual Node& setSize(Size size) { return set(size_, size); }
    // The point of its box, in fractions, that lies at its position and about which it scales and turns.
    Node& setAnchor(Vec2 anchor) { return set(anchor_, anchor); }
    Node& setScale(double scale) { return set(scale_, {scale, scale}); }
    // Negative mirrors.
    Node& setScale(Vec2 scale) { return set(scale_, scale); }
    // Degrees clockwise, never wrapped.
    Node& setRotation(double degrees) { return set(rotation_, degrees); }
    Node& setTint(Color tint) { return set(tint_, tint); }
    // 0 to 255.
    Node& setOpacity(double opacity) { return set(opacity_, opacity); }
    Node& setVisible(bool visible) { return set(visible_, visible); }
    Node& setGrey(bool grey) { return set(grey_, grey); }
    Node& setAdditive(bool additive) { return set(additive_, additive); }
    // Its children are cut at its box, for drawing and for touches.
    Node& setClips(bool clips) { return set(clips_, clips); }
    Node& setTouchMode(TouchMode mode) { return set(touchMode_, mode); }

    Tween tween() { return Tween(*this); }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toLocal(Vec2 screenPoint) const { return toScreen().inverse()(screenPoint); }
    Rect box() const { return {{}, size_}; }
    Rect screenBox() const { return toScreen()(box()); }
    bool contains(Vec2 screenPoint) const { return box().contains(toLocal(screenPoint)); }
    // It is still there, and neither it nor any ancestor is hidden.
    bool isShown() const;

    // Offered every touch, wherever it lands. Returning true claims it: the other three follow.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled() {}

    void render(Canvas& canvas, const Paint& parentPaint);

protected:
    // Its own picture, in its own coordinates.
    virtual void draw(Canvas&, const Paint&) {}
    // Its picture and its children.
    virtual void drawTree(Canvas& canvas, const Paint& paint);

private:
    friend class Stage;

    template <class T>
    Node& set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    void adopt(std::unique_ptr<Node> child, int depth);
    std::unique_ptr<Node> detach();
    void retire();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;
    int tag_ = -1;
    int depth_ = 0;
    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;
    Pose pose_;
    Color tint_;
    double opacity_ = 255;
    bool visible_ = true;
    bool grey_ = false;
    bool additive_ = false;
    bool clips_ = false;
    TouchMode touchMode_ = TouchMode::none;
};

// Removes the node if it is still there.
template <class T>
void dismiss(const Handle<T>& node) {
    if (node) node->removeFromParent();
}

// The screen, in design points.
Size screenSize();
Vec2 screenCenter();

}  // namespace glim
