/*
 * Builds the card table for the shared pick board and shows its progress. The board kit runs the
 * picks and reports the sum and the picks left through its counted event, which the constructor
 * ties to the two labels. play() only sets the starting count and passes the dealt values on.
 */
#include "app/theme1024/CardElementLayer.h"

#include "app/theme1024/Descriptor.h"

namespace glim::theme1024 {
namespace {

PickBoardStyle cardTable() {
    PickBoardStyle style{.back = "1024_extract_item_1.png",
                         .itemSize = {72, 98},
                         .release = ScriptedPick::Release::anywhere,
                         .opening = {"1024_extract_effect_1", "1024_extract_effect_1"},
                         .digits = bigDigits,
                         .others = {200, 100, 3200, 1000, 2000, 1800, 1400}};
    // Five columns of 2, 3, 2, 3 and 2 cards round the screen's centre, counted down each column from the
    // left.
    style.places = {{-286, 150}, {-286, -50}, {-140, 250}, {-140, 50},  {-140, -150}, {0, 150},
                    {0, -50},    {140, 250},  {140, 50},   {140, -150}, {280, 150},   {280, -50}};
    // Pictures 2 to 13 give twelve faces, as many as there are places; picture 1 is the back.
    for (int card = 2; card <= 13; ++card)
        style.faces.push_back(fmt::format("1024_extract_item_{}.png", card));
    return style;
}

}  // namespace

CardElementLayer::CardElementLayer()
    : FeatureScreen(Beneath::live),
      board_(addChild<PickBoard>(1, cardTable())),
      touchNumLabel_(addChild<GlyphLabel>(3, "0", bigDigits.image, bigDigits.cell)),
      sumLabel_(addChild<GlyphLabel>(3, "0", smallDigits.image, smallDigits.cell)) {
    const auto [width, height] = screenSize();
    addChild<Sprite>(-1, "1024_bg_4.jpg", screenCenter()).setScale(2);
    // The places in the style are offsets from the board's own position, so centring the board
    // centres all twelve cards.
    board_.setPosition(screenCenter());

    // In the top right corner, clear of the cards on a tablet's narrower screen too.
    const Vec2 picksLeft{width - 84, height - 70};
    addChild<Sprite>(2, "1024_extract_item_14.png", picksLeft);
    touchNumLabel_.setName("touchNumLabel").setPosition(picksLeft + Vec2{0, -14});
    const Vec2 winFrame{screenCenter().x, 48};
    addChild<Sprite>(2, "1024_extract_win.png", winFrame);
    sumLabel_.setName("sumLabel").setPosition(winFrame).setScale(1.5);
    // Both labels take the reported values as they are; no second tally is kept here that could
    // drift from the board's.
    board_.counted.listen(*this, [this](Coins sum, int left) {
        sumLabel_.setText(std::to_string(sum));
        touchNumLabel_.setText(std::to_string(left));
    });
}

Task CardElementLayer::play(std::vector<Coins> values, int picks) {
    // The label still reads 0 from the constructor, so the count is set before the board starts.
    touchNumLabel_.setText(std::to_string(picks));
    co_await board_.play(std::move(values), picks);
}

}  // namespace glim::theme1024
