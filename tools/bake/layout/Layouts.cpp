/*
 * Builds the JSON of a layout or animation from its statement and hands it to the plan as a text
 * file. A Composer first walks the statements, reading nodes into a tree and passing timelines and
 * motions to Timelines. Only then does it write the tree, collecting node names on the way, and
 * last the timelines, which are checked against those names. The order matters, because a later
 * motion can still name or hide an earlier node.
 */
#include "tools/bake/layout/Layouts.h"

#include <algorithm>

#include "tools/bake/layout/NodeFields.h"
#include "tools/bake/layout/Timelines.h"
#include "tools/bake/picture/Layers.h"

namespace bake {
namespace {

struct Node {
    NodeFields fields;
    std::vector<Node> children;
};

/// The places of the children of a node with `columns=` and `step=`: centred rows, from the top.
class Grid {
public:
    // Only nodes are counted, so keys and timelines take up no place. Without `columns` all nodes
    // share one row, and the lower bound of 1 keeps place() from dividing by zero. count_ must be
    // declared before columns_, which is computed from it.
    explicit Grid(const Statement& parent)
        : count_(std::ranges::count_if(parent.children,
                                       [](const Statement& child) { return isNode(child.kind); })),
          columns_(std::max<int>(1, parent.number("columns", count_))),
          step_(measure(parent, parent.text("step", "0"))) {}

    Pair place(int index) const {
        // Each row is centred by its own length, and y grows upwards. With 5 nodes, 3 columns and
        // a step of 10 by 10, index 4 is second in a last row of two: x is (1 - 0.5) * 10 = 5 and
        // y is (0.5 - 1) * 10 = -5.
        const int row = index / columns_, rows = (count_ + columns_ - 1) / columns_;
        const int inRow = std::min(columns_, count_ - row * columns_);
        return {(index % columns_ - (inRow - 1) / 2.0) * step_.x, ((rows - 1) / 2.0 - row) * step_.y};
    }

private:
    int count_, columns_;
    Pair step_;
};

class Composer {
public:
    explicit Composer(const Planner& planner) : planner_(planner), timelines_(planner) {}

    std::string compose(const Statement& source, Node root) {
        addChildren(root, source, {});
        source.checkRead();
        // The game moves an animation's root itself, so what its timelines move is one level down.
        if (source.kind == "animation") root = {.children = {std::move(root)}};
        // Writing the tree fills names_, so it must come before timelines_.json() below.
        const std::string tree = json(root);
        return json::Object().add("root", tree).add("timelines", timelines_.json(source, names_)).text();
    }

private:
    /// `enclosing` names the timelines that the statements stand in, if any.
    void addChildren(Node& node, const Statement& source, const Names& enclosing) {
        const Grid grid(source);
        // The pictures and layers of these kinds were already handled by readNode, so the loop
        // passes over them; elsewhere they are an error.
        const bool takesPictures = source.kind == "sprite" || source.kind == "frame" ||
                                   source.kind == "button" || source.kind == "bar";
        int placed = 0;
        for (const Statement& child : source.children) {
            if (isNode(child.kind)) {
                Node& added = addNode(node, child, grid.place(placed++), enclosing);
                // A node that stands directly in a timeline is shown by that timeline, which needs
                // a name to refer to it.
                if (source.kind == "timeline") timelines_.show(nameOf(added), enclosing);
            } else if (child.kind == "timeline") {
                // A timeline is no node of its own: the nodes in it become children of the node
                // around it, and its names become `enclosing` for what it contains.
                addChildren(node, child, timelines_.declare(child));
            } else if (child.kind == "keys") {
                // With `of=` the surrounding node is not the target, so it is not given a name
                // needlessly.
                timelines_.addMotion(child, child.has("of") ? "" : nameOf(node), enclosing);
            } else if (!takesPictures || (child.kind != "picture" && !isLayer(child.kind))) {
                child.fail(fmt::format("'{}' cannot stand in a {}", child.kind, source.kind));
            }
        }
    }

    Node& addNode(Node& parent, const Statement& source, Pair shift, const Names& enclosing) {
        // These are the keys of its own grid, which places its children.
        source.text("columns");
        source.text("step");
        // The reference holds until the parent gets its next child. The recursion below adds only
        // to `node` and its descendants.
        Node& node = parent.children.emplace_back(Node{readNode(source, shift, planner_)});
        addChildren(node, source, enclosing);
        return node;
    }

    /// Tracks find their node by name, so one that moves is given a name if it has none.
    const std::string& nameOf(Node& node) {
        if (node.fields.name.empty()) node.fields.name = fmt::format("_{}", ++unnamed_);
        return node.fields.name;
    }

    std::string json(const Node& node) {
        const auto& [name, hidden, others] = node.fields;
        json::Object result = others;
        names_.insert(name);
        if (!name.empty()) result.add("name", json::text(name));
        // This can be asked only once addChildren has passed on all timelines and motions.
        if (hidden || timelines_.isHiddenAtRest(name)) result.add("visible", "false");
        Names children;
        for (const Node& child : node.children) children.push_back(json(child));
        if (!children.empty()) result.add("children", json::list(children));
        return result.text();
    }

    const Planner& planner_;
    Timelines timelines_;
    std::set<std::string> names_;
    int unnamed_ = 0;
};

}  // namespace

void planLayout(const Statement& statement, const Planner& planner) {
    // NodeFields.cpp adds the same ending when a node refers to a nested layout, so the two must
    // change together; the same goes for `.anim.json` below.
    const std::string file = statement.word(0) + ".layout.json";
    Node root;
    if (const std::string written = sizeText(statement, ""); !written.empty()) {
        const Pair size = measure(statement, written);
        root.fields.others.add("size", json::list({formatNumber(size.x), formatNumber(size.y)}));
    }
    planner.plan.addText(planner.folder, statement, file,
                         Composer(planner).compose(statement, std::move(root)));
}

void planAnimation(const Statement& statement, const Planner& planner) {
    const std::string file = statement.word(0) + ".anim.json";
    planner.plan.addText(planner.folder, statement, file, Composer(planner).compose(statement, {}));
}

}  // namespace bake
