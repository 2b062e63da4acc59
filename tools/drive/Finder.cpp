/*
 * Walks the scene's tree to tell which nodes are shown, which one a name means and which ones a
 * touch would come to. A lookup by name filters the shown nodes and, when several match, tries a
 * touch on the middle of each. Only the class names already worked out are kept between calls.
 */
#include "tools/drive/Finder.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeindex>

#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace glim::drive {
namespace {

// A hidden node ends the walk, so its children are left out even if they are visible themselves.
void collectShown(Node& node, std::vector<Node*>& shown) {
    if (!node.visible()) return;
    shown.push_back(&node);
    for (const auto& child : node.children()) collectShown(*child, shown);
}

const std::string& nameOfType(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        // The cut at "<" comes before the search for the last colon, so a::Box<b::C> gives Box and
        // not C>. Without a colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the
        // whole name.
        const std::string_view plain = std::string_view(full.get()).substr(0, std::strcspn(full.get(), "<"));
        entry->second = plain.substr(plain.rfind(':') + 1);
    }
    return entry->second;
}

bool isCalled(const Node& node, std::string_view name) {
    if (node.name() == name || nameOfType(typeid(node)) == name) return true;
    const auto* button = dynamic_cast<const Button*>(&node);
    return button && button->controlName() == name;
}

bool claims(const Node& node, Vec2 point) {
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->enabled() && node.contains(point);
    return !dynamic_cast<const TextField*>(&node) || node.contains(point);
}

}  // namespace

std::string className(const Node& node) {
    return nameOfType(typeid(node));
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> shown;
    collectShown(stage().scene(), shown);
    return shown;
}

Node* find(std::string_view name) {
    std::vector<Node*> matches = shownNodes();
    std::erase_if(matches, [&](const Node* node) { return !isCalled(*node, name); });
    // A single match is returned even when something covers it; reach only decides between
    // several.
    if (matches.size() > 1) {
        const auto best =
            std::find_if(matches.rbegin(), matches.rend(), [](const Node* node) { return reachable(*node); });
        if (best != matches.rend()) return *best;
    }
    return matches.empty() ? nullptr : matches.back();
}

std::vector<Node*> reachedAt(Vec2 point) {
    std::vector<Node*> reached;
    for (const auto& listener : Touches::listenersAt(stage().scene(), point)) {
        if (!claims(*listener, point)) continue;
        reached.push_back(listener.get());
        // Nodes under a swallowing one are not reached, whereas a listener that does not claim the
        // point never blocks those below.
        if (listener->touchMode() == TouchMode::swallow) break;
    }
    return reached;
}

bool reachable(const Node& node) {
    const Vec2 middle = node.screenBox().center();
    if (!Rect{{}, screenSize()}.contains(middle)) return false;
    const std::vector<Node*> reached = reachedAt(middle);
    return std::ranges::find(reached, &node) != reached.end();
}

}  // namespace glim::drive
