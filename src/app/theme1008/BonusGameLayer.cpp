/*
 * Runs a picking game on rows of stones, climbing one row with each pick. The awards are settled
 * beforehand: the player chooses which stone breaks, but the row's number decides what is in it. A
 * pick shows its award, lights the row's lamp, adds to the total, opens the other stones and wakes
 * the next row. The game closes through one flag, which an end stone, a lamp or an empty list
 * sets, and play() waits for that flag. Stages and columns count from 1, the arrays from 0.
 */
#include "app/theme1008/BonusGameLayer.h"

#include <fmt/format.h>

#include "app/machine/ReelView.h"
#include "app/machine/kits/ScriptedPick.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim::theme1008 {
namespace {

constexpr std::string_view activeStone = "Dinosaur_Stone1.png";
constexpr std::string_view waitingStone = "Dinosaur_Stone2.png";
constexpr std::string_view endStone = "1008_extract_item_11.png";
constexpr std::string_view font = "font_title.fnt";
const Animation breaking{"1008_extract_item_1", "1008_extract_item_actve1_3"};
constexpr Seconds labelGrowth = 1s;
constexpr Seconds beforeClose = 1s;  // from an end stone's row to the close
constexpr Seconds afterClose = 2s;
constexpr int labelDepth = 10;

// Row 1 spans x 80 to 560 at y 220; each higher row lies 50 further right and 80 higher.
Vec2 stonePlace(int stage, int col) {
    // Stage 2, column 3 gives x = 80 + 50 + 240 = 370 and y = 220 + 80 = 300.
    return {80.0 + 50 * (stage - 1) + 120 * (col - 1), 220.0 + 80 * (stage - 1)};
}

// The picture of an amount, in the look of a won stone or of one only shown.
struct AmountLook {
    Coins betNum;
    std::string_view won;
    std::string_view shown;
};
// Must stay sorted by rising amount, because pictureOf() keeps the last entry that is not above
// the award.
constexpr AmountLook amountLooks[] = {
    {500, "1008_extract_item_2.png", "1008_extract_item_1.png"},
    {600, "1008_extract_item_4.png", "1008_extract_item_3.png"},
    {800, "1008_extract_item_6.png", "1008_extract_item_7.png"},
    {1200, "1008_extract_item_10.png", "1008_extract_item_9.png"},
    {1600, "1008_extract_item_10.png", "1008_extract_item_9.png"},
    {2000, "1008_extract_item_6.png", "1008_extract_item_5.png"},
    {3000, "1008_extract_item_4.png", "1008_extract_item_3.png"},
    {4000, "1008_extract_item_2.png", "1008_extract_item_1.png"},
};

// An amount between those of the table takes the picture of the next smaller one.
std::string_view pictureOf(const StoneAward& award, bool won) {
    if (award.awardType == WIN_END) return endStone;
    if (award.awardType == WIN_ALL) return won ? "Dinosaur_WINSALL1.png" : "1008_extract_item_12.png";
    // Starting at the first entry gives amounts below 500 a picture too. An amount of 1000 passes
    // 500, 600 and 800 and stops there, so a won stone shows 1008_extract_item_6.png.
    const AmountLook* look = &amountLooks[0];
    for (const AmountLook& each : amountLooks)
        if (each.betNum <= award.betNum) look = &each;
    return won ? look->won : look->shown;
}

std::string captionOf(const StoneAward& award) {
    return award.awardType == WIN_ALL   ? "WIN All"
           : award.awardType == WIN_END ? "End"
                                        : std::to_string(award.betNum);
}

}  // namespace

// Builds as many columns as rows. Only the first row starts with the active picture; the others
// wait for activateRow().
BonusGameLayer::BonusGameLayer() : FeatureScreen(Beneath::shut) {
    addChild<Sprite>(-1, "1008_extract_bg.jpg", Vec2{}).setAnchor({0, 0});
    addChild<Sprite>(0, "1008_extract_pillar.png", Vec2{screenCenter().x + 430, 334});
    for (int stage = 1; stage <= stageCount; ++stage) {
        for (int col = 1; col <= stageCount; ++col) {
            Sprite& stone =
                addChild<Sprite>(1, stage == 1 ? activeStone : waitingStone, stonePlace(stage, col));
            stone.setName(fmt::format("stone_{}_{}", stage, col));
            spriteArr_[stage - 1][col - 1] = &stone;
        }
        Armature& light =
            addChild<Armature>(1, "1008_extract_text_1", Vec2{screenCenter().x + 430, 80.0 + 90 * stage});
        light.setName(fmt::format("light_{}", stage));
        // Movements 6 and up are the lamps' first state, and palyLightEffe() later plays the one
        // without the 5: the lamp of stage 3 goes from movement 8 to movement 3.
        light.play(fmt::format("1008_extract_text_1_{}", stage + 5));
        lightAni_[stage - 1] = &light;
    }
    initBottom();
    musicPlay().playBonusMusic();
}

void BonusGameLayer::initBottom() {
    const double right = screenSize().width;
    Sprite& legend = addChild<Sprite>(2, "1008_extract_bg_5.png", Vec2{0, 97});
    legend.setAnchor({0, 0});
    addChild<Sprite>(2, "1008_extract_bg_6.png", Vec2{legend.size().width + 10, 90}).setAnchor({0, 0});
    Sprite& panel = addChild<Sprite>(2, "1008_extract_bg_7.png", Vec2{right - 50, 93});
    panel.setAnchor({1, 0});
    winTotalBetLable_ = &panel.addChild<GlyphLabel>(1, "0", font);
    winTotalBetLable_->setName("winTotalBetLable").setAnchor({0, 0}).setPosition({100, 0});
}

Task BonusGameLayer::play(StoneRows rows) {
    // The rows must be in place before the picking starts, as it reads them at once.
    rows_ = std::move(rows);
    const Task picking = pickStones();
    // Waits for the flag and not for the picking, since a lamp can close the game while the last
    // stone is still breaking.
    co_await waitUntil([this] { return closed_; });
    co_await wait(afterClose);
}

// A list of awards that runs out closes the game as its last pick is taken.
Task BonusGameLayer::pickStones() {
    const int stages = std::ssize(rows_.winAwards);
    // Without a row there is no lamp or end stone to close the game, and play() would wait without
    // end.
    if (stages == 0) onClose();
    for (int stage = 1; stage <= stages; ++stage) {
        std::vector<Rect> areas;
        // A stone's position is its middle, so half its size is taken off to get the corner. The
        // areas follow the columns, which is why item + 1 below is the column.
        for (const Sprite* stone : spriteArr_[stage - 1])
            areas.push_back({stone->position() - stone->size().center(), stone->size()});
        auto& pick = addChild<ScriptedPick>(4, areas, ScriptedPick::Release::notAwaited);
        int picked = 0;
        co_await pick.play(1, [&picked](int item, int) {
            picked = item + 1;
            return Task();
        });
        pick.removeFromParent();
        co_await clickedWinAward(stage, picked);
        // An end stone finishes the game even if more awards follow in the list.
        if (rows_.winAwards[stage - 1].awardType == WIN_END) break;
    }
}

// Ends when the next row may be picked.
Task BonusGameLayer::clickedWinAward(int stage, int col) {
    const StoneAward& award = rows_.winAwards[stage - 1];
    Sprite& stone = *spriteArr_[stage - 1][col - 1];
    const Coins amount = rows_.winOf(stage);
    playBetNumAction(captionOf(award), stone.position());
    Armature& burst = glim::play(breaking, *this, stone.position(), 2);
    stone.setImage(pictureOf(award, true));
    musicPlay().playThemeSound("bonus_fp", 1s);
    // Comes before the burst is awaited, so the lamp changes while the stone breaks.
    palyLightEffe(stage);

    co_await burst.play(breaking.movement);
    burst.removeFromParent();
    // The two movements run one after the other, and only then does the total grow and the row
    // open.
    if (award.awardType == WIN_ALL) {
        Armature& all =
            glim::play({"1008_extract_item_2", "1008_extract_item_2_active_1"}, *this, stone.position(), 2);
        co_await all.play("1008_extract_item_2_active_1");
        co_await all.play("1008_extract_item_2_active_2");
        all.removeFromParent();
    }
    // Leaves before addWinBetNum(), so an end stone adds nothing. The other stones open first, in
    // the look of prizes not won, and stay for a second before the close.
    if (award.awardType == WIN_END) {
        showColAll(stage, col, false);
        co_await wait(beforeClose);
        onClose();
        co_return;
    }
    addWinBetNum(amount);
    showColAll(stage, col, award.awardType == WIN_ALL);
}

// Grows from nothing to the same place and scale that dressStone() gives its labels at once.
void BonusGameLayer::playBetNumAction(std::string text, Vec2 place) {
    Label& label = addChild<GlyphLabel>(labelDepth, std::move(text), font);
    label.setName("stone_label").setPosition(place - Vec2{0, 20}).setScale(0);
    label.tween().scaleTo(0.5, labelGrowth);
}

// The last row's light closes the game as it comes on, and so does that of a row after which the list runs
// out, unless an end stone closes it.
void BonusGameLayer::palyLightEffe(int stage) {
    Armature& light = *lightAni_[stage - 1];
    const bool runsOut =
        stage == std::ssize(rows_.winAwards) && rows_.winAwards[stage - 1].awardType != WIN_END;
    // The listener is set before the play below, so the start cannot be missed. An end stone in
    // the last row closes the game twice, which changes nothing, because onClose() only sets a
    // flag.
    if (stage == stageCount || runsOut)
        light.started.listen(light, [this](const std::string&) { onClose(); });
    light.play(fmt::format("1008_extract_text_1_{}", stage));
}

void BonusGameLayer::addWinBetNum(Coins amount) {
    winTotalBet_ += amount;
    winTotalBetLable_->setText(std::to_string(winTotalBet_));
}

// The other stones open on the rest of the row's list, each once, in an order drawn at random.
void BonusGameLayer::showColAll(int stage, int col, bool won) {
    // A list of its own, so that erasing drawn awards leaves rows_ as it was.
    std::vector<StoneAward> pool = rows_.othersOf(stage);
    for (int other = 1; other <= stageCount; ++other) {
        if (other == col) continue;
        Sprite& stone = *spriteArr_[stage - 1][other - 1];
        // Not awaited, so the stones of the row burst together while their pictures change
        // beneath.
        breakOpen(stone.position());
        // With fewer awards than stones, those left over become end stones: two awards for four
        // stones leave the last two columns as ends.
        if (pool.empty()) {
            stone.setImage(endStone);
            continue;
        }
        const auto drawn = pool.begin() + dice().between(0, std::ssize(pool) - 1);
        // Must come before the erase, which makes the iterator invalid.
        dressStone(stone, *drawn, won);
        pool.erase(drawn);
    }
    // Done here, after the row has been opened, and harmless for the last row, as activateRow()
    // ignores a stage above the top.
    activateRow(stage + 1);
}

Task BonusGameLayer::breakOpen(Vec2 place) {
    Armature& burst = glim::play(breaking, *this, place, 2);
    co_await burst.play(breaking.movement);
    burst.removeFromParent();
}

void BonusGameLayer::dressStone(Sprite& stone, const StoneAward& award, bool won) {
    stone.setImage(pictureOf(award, won));
    // An end stone gets no caption here, only its picture.
    if (award.awardType == WIN_END) return;
    addChild<GlyphLabel>(3, captionOf(award), font)
        .setName("stone_label")
        .setPosition(stone.position() - Vec2{0, 20})
        .setScale(0.5);
}

void BonusGameLayer::activateRow(int stage) {
    if (stage > stageCount) return;
    for (Sprite* stone : spriteArr_[stage - 1]) stone->setImage(activeStone);
}

void BonusGameLayer::onClose() {
    closed_ = true;
}

}  // namespace glim::theme1008
