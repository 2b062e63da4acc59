/*
 * Shows a pool through a CountUp that writes each value into the label; the badge and the title
 * differ in layout, frame rate and shimmer.
 */
#include "app/layer/jackpot/PoolDisplay.h"

#include "app/publicdata/NumFormatTool.h"

namespace glim {

PoolDisplay::PoolDisplay(std::string_view layoutName, Coins pool, FrameRate rate, IdleRhythm rhythm)
    : Layout(layoutName), rate_(rate), pool_(*this, [&number = label("jp_label")](Coins shown) {
          number.setText(NumFormatTool::getResultNum(shown));
      }) {
    setJPNum(pool);
    shimmerNowAndThen(*this, "Default Timeline", rhythm);
}

void PoolDisplay::prepareNewNum(Coins pool) {
    // An equal or lower pool gets a span of 0.
    pool_.countTo(pool, pool > jpnum() ? 80s : 0s, rate_);
}

JackpotCover::JackpotCover(Coins pool)
    : PoolDisplay("jackpot_of_cover", pool, {.whole = true}, {.first = 0s, .longest = 6s}) {}

JackpotTitle::JackpotTitle(Coins pool) : PoolDisplay("jackpot_mini", pool, titleFrameRate, {}) {
    after(1s, [this] { updatePool(); });
}

void JackpotTitle::updatePool() {
    // Skipped while a count is running; otherwise 1'000'000 climbs to 1'004'000, about 50 a
    // second.
    if (!counting()) prepareNewNum(jpnum() + 4'000);
}

}  // namespace glim
