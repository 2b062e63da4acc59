#include "platform/scene/Touches.h"

#include <utility>

namespace glim {
namespace {

// Against the drawing order: what lies on top comes first.
void collect(Node& node, Vec2 point, std::vector<Handle<Node>>& listeners) {
    if (!node.visible() || (node.clips() && !node.contains(point))) return;
    const bool first = node.touchMode() == TouchMode::intercept;
    if (first) listeners.emplace_back(node);

    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->depth() >= 0; ++child) collect(**child, point, listeners);
    if (!first && node.touchMode() != TouchMode::none) listeners.emplace_back(node);
    for (; child != end; ++child) collect(**child, point, listeners);
}

}  // namespace

std::vector<Handle<Node>> Touches::listenersAt(Node& root, Vec2 point) {
    std::vector<Handle<Node>> listeners;
    collect(root, point, listeners);
    return listeners;
}

void Touches::press(Node& root, Vec2 point) {
    capture(root);
    claimants_.clear();
    touch_ = {point, point, point};

    for (const auto& listener : listenersAt(root, point)) {
        Node* const node = listener.get();
        bool claimed = false;
        if (node) guarded([&] { claimed = node->onTouchBegan(touch_); });
        if (!claimed) continue;
        claimants_.push_back(listener);
        if (node->touchMode() == TouchMode::swallow) break;
    }
}

void Touches::move(Vec2 point) {
    if (point == touch_.position) return;
    touch_.previous = std::exchange(touch_.position, point);
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        if (Node* const node = claimants_[i].get()) guarded([&] { node->onTouchMoved(touch_); });
    }
}

void Touches::release(Vec2 point) {
    move(point);
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        if (Node* const node = std::exchange(claimants_[i], {}).get())
            guarded([&] { node->onTouchEnded(touch_); });
    }
    claimants_.clear();
}

void Touches::capture(const Node& keeper) {
    for (auto& claimant : claimants_) {
        Node* const node = claimant.get();
        if (!node || node == &keeper) continue;
        claimant = {};
        guarded([&] { node->onTouchCancelled(); });
    }
}

}  // namespace glim
