/*
 * Places its pages on a ring according to scrolled_, while turns_ names the page to rest on.
 * Buttons and fingers both change turns_ and then let scrolled_ glide to turns_ * pageWidth. A
 * glide refuses new touches and turns, and a touch holds off the buttons.
 */
#include "app/layer/lobby/Carousel.h"

namespace glim {
namespace {

constexpr double longestTap = 5;
constexpr double shortestTurn = 200;

}  // namespace

Carousel::Carousel(int pagenum) {
    setTouchMode(TouchMode::swallow);
    // At least one page is made, so that curpage() never divides by 0.
    for (int i = 0; i < std::max(pagenum, 1); ++i) pages_.push_back(&addChild<Node>(0));
    scrollTo(0);
}

int Carousel::curpage() const {
    const int count = static_cast<int>(pages_.size());
    // The second remainder handles turns below 0: with 3 pages, -1 gives (-1 + 3) % 3 + 1, which
    // is page 3.
    return (turns_ % count + count) % count + 1;
}

void Carousel::setCurPageTo(int number) {
    moving_.cancel();
    turns_ = number - 1;
    scrollTo(turns_ * pageWidth);
}

void Carousel::turn(int direction) {
    if (moving_.active() || touched_) return;
    turns_ += direction;
    glideToRest(0.6s);
}

void Carousel::glideToRest(Seconds span) {
    const double from = scrolled_, to = turns_ * pageWidth;
    if (from != to)
        moving_ = tween().animate(
            span, [=, this](double t) { scrollTo(mix(from, to, t)); }, Ease::sineInOut);
}

// Each page stands at whichever of its places round the ring is the nearest.
void Carousel::scrollTo(double points) {
    scrolled_ = points;
    const double ring = pageWidth * static_cast<double>(pages_.size());
    for (double place = 0; Node * page : pages_) {
        // With 3 pages the ring is 3420, so at 0 the third page, at 2280, stands at -1140, just
        // left of the first.
        const double x = std::remainder(place - points, ring);
        page->setPosition({x, 0}).setVisible(std::abs(x) < (pageWidth + screenSize().width) / 2);
        place += pageWidth;
    }
}

bool Carousel::onTouchBegan(const Touch&) {
    movelen_ = 0;
    return touched_ = !moving_.active();
}

void Carousel::onTouchMoved(const Touch& touch) {
    // Adds up the path, so a finger that wanders off and comes back is no tap.
    movelen_ += touch.delta().length();
    scrollTo(scrolled_ - touch.delta().x);
}

void Carousel::onTouchEnded(const Touch& touch) {
    onTouchCancelled();
    if (movelen_ <= longestTap) tapped.raise(page(curpage()).toLocal(touch.position));
}

void Carousel::onTouchCancelled() {
    touched_ = false;
    const double dragged = scrolled_ - turns_ * pageWidth;
    // A short drag glides back; a longer one turns a single page, however far it went.
    if (std::abs(dragged) < shortestTurn) return glideToRest(Seconds(std::abs(dragged) / screenSize().width));
    turns_ += dragged > 0 ? 1 : -1;
    glideToRest(0.2s);
}

}  // namespace glim
