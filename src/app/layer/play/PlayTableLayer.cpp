/*
 * Lays the theme's pages side by side on one strip and slides that strip by a screen width for
 * each turn. The page left behind is carried to the other end, so the turning has no end in either
 * direction. After a turn the front of pages_ is again the page on screen, and current_ holds its
 * number, counted from 0.
 */
#include "app/layer/play/PlayTableLayer.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace {

constexpr int mostPages = 5;
constexpr Seconds pageTurn = 0.375s;

}  // namespace

PlayTableLayer::PlayTableLayer(int themeId)
    : Window(fmt::format("help{}", themeId)), strip_(layout().node("content_layer")) {
    layout().onTap("backtogame_btn", [this] { backToGame(); });
    layout().onTap("pre_btn", [this] { onPrevious(); });
    layout().onTap("next_btn", [this] { onNext(); });

    for (int number = 1; number <= mostPages; ++number) {
        Node* const page = layout().find(fmt::format("table_layer{}", number));
        // Pages are numbered without gaps, so the first missing one ends the search.
        if (!page) break;
        page->setVisible(true);
        // The first page keeps its place from the layout. On a screen 1000 wide the second is
        // centred at 1500 and the third at 2500.
        if (number > 1) page->setPosition({screenSize().width * (number - 0.5), page->position().y});
        pages_.push_back(page);
    }
    placeMarker();
}

void PlayTableLayer::backToGame() {
    musicPlay().playBtnEft();
    removeFromParent();
}

void PlayTableLayer::turn(Direction direction) {
    musicPlay().playBtnEft();
    // A tap during a slide is heard but turns nothing. Without pages there would be no front to
    // carry and a division by zero.
    if (!sliding_.active() && !pages_.empty()) sliding_ = slide(direction);
}

// The page that goes round changes ends while only its margin is on screen.
Task PlayTableLayer::slide(Direction direction) {
    const Vec2 way{-screenSize().width * static_cast<int>(direction), 0};
    const double before = direction == Direction::next ? 0.8 : 0.2;
    co_await strip_.tween().moveBy(way * before, pageTurn * before);
    carryPageRound(direction);
    placeMarker();
    co_await strip_.tween().moveBy(way * (1 - before), pageTurn * (1 - before));
}

void PlayTableLayer::carryPageRound(Direction direction) {
    const int count = static_cast<int>(pages_.size());
    const int step = static_cast<int>(direction);
    const bool forwards = direction == Direction::next;
    (forwards ? pages_.front() : pages_.back())->moveBy({screenSize().width * count * step, 0});
    std::ranges::rotate(pages_, forwards ? pages_.begin() + 1 : pages_.end() - 1);
    // Adding count keeps the remainder from going negative: back from page 0 of 3 gives (0 - 1 +
    // 3) % 3 = 2.
    current_ = (current_ + step + count) % count;
}

void PlayTableLayer::placeMarker() {
    Node& marker = layout().node("page_point");
    const Size track = marker.parent()->size();
    marker.setPosition({track.width * 0.25 * (current_ + 1), track.height / 2});
}

}  // namespace glim
