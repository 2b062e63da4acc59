/*
 * Keeps a tree of nodes in drawing order, places them and draws them. A parent owns its children,
 * and a move within the tree is a detach() followed by an adopt(). Removed children go to the
 * stage, which retires them at once and destroys them later.
 */
#include "platform/scene/Node.h"

#include "platform/gfx/Canvas.h"
#include "platform/scene/Stage.h"

namespace glim {

void Node::adopt(std::unique_ptr<Node> child, int depth) {
    // A node that removed itself while it was being built, or one added to a parent that has just gone.
    if (!child->alive() || !alive()) return stage().bury(std::move(child));

    child->parent_ = this;
    child->depth_ = depth;
    // Keeps the children sorted by depth, a newcomer after its equals; drawTree() relies on this
    // order.
    const auto above = std::ranges::upper_bound(children_, depth, {}, &Node::depth_);
    children_.insert(above, std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy this
// node.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::retire() {
    endLife();
    for (const auto& child : children_) child->retire();
}

// A node without a parent is only retired; destroying it is left to its owner.
void Node::removeFromParent() {
    parent_ ? stage().bury(detach()) : retire();
}

Node& Node::moveTo(Node& parent, int depth) {
    if (parent_) parent.adopt(detach(), depth);
    return *this;
}

// Each removal takes the last child out of children_, which is what ends the loop.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node& Node::setDepth(int depth) {
    // Reinserting keeps the siblings sorted, and lifts the node above those of equal depth even if
    // its own is unchanged.
    if (Node* const owner = parent_) owner->adopt(detach(), depth);
    return set(depth_, depth);
}

Transform Node::toParent() const {
    return Transform::place(position_ + pose_.offset,
                            Vec2{scale_.x * pose_.stretch.x, scale_.y * pose_.stretch.y} * pose_.scale,
                            rotation_ + pose_.rotation, {anchor_.x * size_.width, anchor_.y * size_.height});
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isShown() const {
    return alive() && visible_ && (!parent_ || parent_->isShown());
}

void Node::render(Canvas& canvas, const Paint& parentPaint) {
    // An opacity below 1 of 255 skips the children as well, though isShown() does not look at
    // opacity.
    if (!visible_ || opacity_ < 1) return;
    const Paint paint{parentPaint.transform * toParent(), parentPaint.tint * tint_,
                      parentPaint.alpha * std::min(opacity_, 255.0) / 255, parentPaint.grey || grey_,
                      parentPaint.additive || additive_};
    if (!clips_) return drawTree(canvas, paint);
    canvas.clip(box(), paint, [&] { drawTree(canvas, paint); });
}

void Node::drawTree(Canvas& canvas, const Paint& paint) {
    // One iterator runs through both loops, so nothing drawn here may add or remove children of
    // this node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->depth_ < 0; ++child) (*child)->render(canvas, paint);
    draw(canvas, paint);
    for (; child != children_.end(); ++child) (*child)->render(canvas, paint);
}

Size screenSize() {
    return Display::current().design();
}

Vec2 screenCenter() {
    return screenSize().center();
}

}  // namespace glim
