// A ring of pages without ends, turned by arrow buttons or by a finger.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace glim {

// Its position is the bottom left of the page at rest. It takes every touch that reaches it.
class Carousel : public Node {
public:
    static constexpr double pageWidth = 1140;

    explicit Carousel(int pagenum);

    // Pages count from 1.
    Node& page(int number) const { return *pages_.at(number - 1); }
    int curpage() const;

    void onPrevious() { turn(-1); }
    void onNext() { turn(1); }
    // At once.
    void setCurPageTo(int number);

    // A touch that hardly moved, in the coordinates of the page on show.
    Event<Vec2> tapped;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    void turn(int direction);
    void glideToRest(Seconds span);
    void scrollTo(double points);

    std::vector<Node*> pages_;
    int turns_ = 0;  // from page 1, not wrapped
    double scrolled_ = 0;
    Job moving_;
    bool touched_ = false;
    double movelen_ = 0;
};

}  // namespace glim
