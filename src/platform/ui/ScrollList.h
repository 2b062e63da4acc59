// Rows that are dragged and flung inside a window. Buttons in them keep working.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace glim {

class ScrollList : public Node {
public:
    // Placed from its bottom left. Each item is centred in a slot `pitch` high; the first is at the top.
    ScrollList(Size size, double pitch);

    template <class T, class... Args>
    T& addItem(Args&&... args) {
        T& item = strip_.addChild<T>(0, std::forward<Args>(args)...);
        arrange();
        return item;
    }
    // In place of what it held: `count` rows, of which `make` builds only those in or near the window, as
    // they come near, so that a list of any length costs what its window shows.
    using RowMaker = std::function<std::unique_ptr<Node>(std::size_t index)>;
    void setRows(std::size_t count, RowMaker make);

    void clear();
    void setPitch(double pitch);
    // Those that are built, in their order.
    const std::vector<std::unique_ptr<Node>>& items() const { return strip_.children(); }
    std::size_t rowCount() const { return make_ ? rowCount_ : items().size(); }

    // How far the first item has moved out of view.
    double offset() const { return offset_; }
    void scrollTo(double offset);

    // The finger has left it, or it has stopped gliding.
    Event<> settled;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { onTouchCancelled(); }
    void onTouchCancelled() override;

private:
    enum class Grip { none, held, dragged };

    void arrange();
    void buildInView();
    void setOffset(double offset);
    void glide(Seconds frameTime);
    double overshoot() const;
    double along(Vec2 screenDelta) const;

    Node& strip_;
    double pitch_;
    Grip grip_ = Grip::none;
    bool gliding_ = false;
    double offset_ = 0;
    double lastOffset_ = 0;
    double speed_ = 0;
    std::size_t rowCount_ = 0;
    RowMaker make_;
    std::map<std::size_t, Node*> built_;  // by index, while rows are made as needed
};

}  // namespace glim
