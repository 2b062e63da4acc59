/*
 * Plays the pyramid bonus from rounds that are already decided: the player's touch chooses where a
 * prize appears, not what it is. play() goes through the chambers, and playRound() lays out the
 * items, waits for one pick and then turns over the rest. readCurReward() adds the prize to
 * targetnum_, the true score, while a repeating job moves curnum_, the number on screen, towards
 * it. What belongs to a round hangs under table_, which is emptied before the next chamber.
 */
#include "app/theme1003/PyramidGame.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/kits/ScriptedPick.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1003/Descriptor.h"

namespace glim::theme1003 {
namespace {

constexpr std::string_view animation = "1003_extract_anim";
constexpr std::string_view winAllImage = "minigame_winall.png";
constexpr std::string_view exitImage = "minigame_end.png";
constexpr int frontDepth = 10;

// Its items stand in centred rows.
struct Chamber {
    std::string_view item;
    int columns = 3;
    int rows = 2;
    std::string_view wall = "1003_chamber.jpg";
};
// The index is the chamber's number less one, and it also picks the image, minigame_item_1.png and
// so on. Further rounds need an entry here, as play() stops at the end of this list.
constexpr Chamber chambers[] = {{"POT"}, {"POT"}, {"RING"}, {"KEY"}, {"COFFIN", 4, 1, "1003_tomb.jpg"}};
constexpr double itemSpacing = 200;
constexpr Seconds doorsShut = 0.5s;  // into the way from one chamber to the next

// Called while the constructor is still setting its members, so it works on the bare Node. The
// clip keeps the doors' animation inside the 804 by 482 window.
Armature& addScene(Node& game) {
    constexpr Size window{804, 482};
    Node& clip = game.addChild<RectClip>(0, Rect{screenCenter() - window.center(), window});
    clip.addChild<Sprite>(0, "blackbg.png", screenCenter());
    return clip.addChild<Armature>(0, animation, screenCenter());
}

Label& addLabel(Node& game, std::string name, Vec2 offset) {
    const TextStyle style{
        .size = 32, .color = Color::hex(0xfffbd0), .bottomColor = Color::hex(0xffc83c), .outline = 2};
    Label& label = game.addChild<TtfLabel>(frontDepth + 1, "", style);
    label.setName(std::move(name)).setPosition(screenCenter() + offset);
    return label;
}

void grow(Node& node) {
    node.setScale(0).tween().scaleTo(1, 0.2s);
}

void playOpeningSound() {
    musicPlay().playThemeSound("bonus_fp", 3s);
}

// Tens, hundreds and so on, so that any gap closes within a few seconds; the last odd coins go one by one.
Coins rollStep(Coins gap) {
    constexpr Coins mostSteps = 30;
    if (gap <= mostSteps && gap % 10 != 0) return 1;
    // A gap of 1234 goes by 100 down to 234, by 10 down to 24, by 1 down to 20 and then by 10 to
    // 0: 37 steps, or 3.7 seconds at ten a second. The step is never larger than a positive gap,
    // so the count cannot pass its target.
    Coins step = 10;
    while (gap > mostSteps * step) step *= 10;
    return step;
}

}  // namespace

PyramidGame::PyramidGame()
    : FeatureScreen(Beneath::live),
      scene_(addScene(*this)),
      table_(addChild<Node>(1)),
      title_(addLabel(*this, "round_title", {0, 215})),
      coins_(addLabel(*this, "coin_label", {20, -230})) {
    musicPlay().playBonusMusic();
    // The second copy of the animation lies at depth 10, over the items at depth 1, while scene_
    // runs behind them at 0. The title and the coins stand at 11, above both.
    addChild<Armature>(frontDepth, animation, screenCenter()).play("1003_extract_anim_scene_front");
    addLegend(winAllImage, "WINS ALL\nPRIZES IN ROUND", -475);
    addLegend(exitImage, "ENDS BONUS", 350);
}

void PyramidGame::addLegend(std::string_view image, std::string text, double x) {
    const Vec2 place = screenCenter() + Vec2{x, -265};
    const TextStyle style{.size = 18, .outline = 2, .align = Align::left};
    addChild<Sprite>(frontDepth, image, place).setScale(0.8);
    addChild<TtfLabel>(frontDepth, std::move(text), style)
        .setAnchor({0, 0.5})
        .setPosition(place + Vec2{45, 0});
}

Task PyramidGame::play(std::vector<PyramidRound> rounds) {
    // Rounds beyond the fifth are ignored, and with no rounds at all play() ends at once with a
    // score of 0.
    const int count = std::min(rounds.size(), std::size(chambers));
    for (int chamber = 0; chamber < count; ++chamber) {
        const bool last = chamber + 1 == count || rounds[chamber].awardType == WIN_EXIT;
        // Set going before the animation is awaited, so that the wall changes half a second into
        // it, behind shut doors. Set after the wait, the new wall would appear in plain view.
        after(doorsShut, [this, chamber] { scene_.get<Sprite>("chamber").setImage(chambers[chamber].wall); });
        co_await scene_.play("1003_extract_anim_in");
        co_await playRound(chamber, rounds[chamber], last);
        if (last) break;
    }
}

std::vector<Rect> PyramidGame::layOutItems(int chamber) {
    const auto [name, columns, rows, wall] = chambers[chamber];
    const std::string image = fmt::format("minigame_item_{}.png", chamber + 1);
    title_.setText(fmt::format("ROUND {}: PICK A {}", chamber + 1, name));
    // These pointers go stale when playRound() empties table_, so they are dropped before the new
    // items come in.
    bottleArray_.clear();

    std::vector<Rect> areas;
    for (int i = 0; i < columns * rows; ++i) {
        // Column and row are counted from the middle of the block. With 3 columns and 2 rows, item
        // 0 is at (-1, 0.5), or 200 left and 100 up, and item 4 at (0, -0.5). The division i /
        // columns has to stay a whole-number one, since it gives the row.
        const Vec2 slot{i % columns - (columns - 1) / 2.0, (rows - 1) / 2.0 - i / columns};
        Sprite& item = table_.addChild<Sprite>(0, image, screenCenter() + slot * itemSpacing);
        areas.push_back({item.position() - item.size().center(), item.size()});
        // Areas and sprites are added in the same order, so the index that ScriptedPick reports
        // finds the sprite here.
        bottleArray_.push_back(&item);
        grow(item);
    }
    return areas;
}

Task PyramidGame::playRound(int chamber, PyramidRound round, bool last) {
    showScore(targetnum_);
    auto& pick = table_.addChild<ScriptedPick>(0, layOutItems(chamber));
    co_await pick.play(1, [&](int item, int) { return readCurReward(*bottleArray_[item], round); });
    co_await wait(1s);

    playOpeningSound();
    for (std::size_t next = 0; const int item : pick.rest()) {
        std::optional<Coins> value;
        // The board's values repeat when there are more items than values: two values over five
        // items show as a, b, a, b, a. With an empty board the items just vanish.
        if (!round.curBoard.empty()) value = round.curBoard[next++ % round.curBoard.size()];
        // Not awaited, so the items left over turn all together.
        showOtherBottle(*bottleArray_[item], value, round.awardType == WIN_ALL, last);
    }
    co_await wait(last ? 2.5s : 1.7s);
    // After the last round the table stays as it is, prizes and all, until the game is removed.
    if (last) co_return;

    // The other prizes leave at this same moment: 0.5s of turning and 1.2s of standing make the
    // 1.7s just waited.
    co_await prize_->tween().scaleTo(0, 0.1s);
    // A long count may still be running, about 2.8s after it began, so the number jumps to the
    // true score before the next round.
    showScore(targetnum_);
    table_.removeAllChildren();
}

Task PyramidGame::readCurReward(Node& item, PyramidRound round) {
    playOpeningSound();
    item.setVisible(false);
    auto& burst = table_.addChild<Armature>(SlotZorder::effectDepth, animation, item.position());
    co_await burst.play("1003_extract_effect_item_actve");
    burst.removeFromParent();

    if (round.awardType == WIN_ALL || round.awardType == WIN_EXIT) {
        prize_ = addSign(round.awardType, item.position());
    } else {
        prize_ = addAmount(round.winBet, item.position());
        grow(*prize_);
    }
    // Added for a sign as well as for an amount. parse() has raised negative values to 0, so a
    // code cannot lower the score.
    targetnum_ += round.winBet;
    roll_.cancel();
    roll_ = every(0.1s, [this] { rollNumber(); });
}

Task PyramidGame::showOtherBottle(Node& item, std::optional<Coins> value, bool won, bool stays) {
    co_await item.tween().scaleTo({-1, 1}, 0.4s).scaleTo(0, 0.1s);
    if (!value) co_return;

    Node& shown = *value > 0 ? addAmount(*value, item.position()) : addSign(*value, item.position());
    // The other prizes keep their colour just when the pick won them all; signs are grey in either
    // case.
    if (*value <= 0 || !won) greyOut(shown);
    grow(shown);
    if (!stays) shown.tween().wait(1.2s).scaleTo(0, 0.1s).remove();
}

Node& PyramidGame::addAmount(Coins amount, Vec2 place) {
    return table_.addChild<GlyphLabel>(1, atlasText(amount), prizeDigits.image, prizeDigits.cell)
        .setName("prize")
        .setPosition(place);
}

Node& PyramidGame::addSign(Coins code, Vec2 place) {
    return table_.addChild<Sprite>(1, code == WIN_EXIT ? exitImage : winAllImage, place).setName("prize");
}

void PyramidGame::rollNumber() {
    if (curnum_ < targetnum_) {
        showScore(curnum_ + rollStep(targetnum_ - curnum_));
    } else {
        roll_.cancel();
    }
}

void PyramidGame::showScore(Coins score) {
    curnum_ = score;
    showAmount(coins_, score);
}

}  // namespace glim::theme1003
