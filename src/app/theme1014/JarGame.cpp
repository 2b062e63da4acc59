/*
 * Reads the server's reply into a JarOutcome and plays it out on the screen. The awards are
 * settled before a jar is touched: the player chooses where each one appears, and the board passes
 * the jar and the award's number to readCurReward. That shows the award and drives the one running
 * count, which the exit brings to the server's total. Once the picks are over, play() has turnJar
 * put the remaining values on the other jars.
 */
#include "app/theme1014/JarGame.h"

#include <fmt/format.h>

#include <limits>

#include "app/machine/FeaturePopup.h"
#include "app/machine/SpinReply.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1014/Descriptor.h"

namespace glim::theme1014 {
namespace {

const Animation opening{"1014_game_effect_anim", "1014_game_effect"};
const Animation sparkle{"1014_game_effect_word_anim", "Animation1"};
constexpr Seconds valueGrows = 0.2s;
constexpr Seconds toFinalValue = 1s;
constexpr Seconds countTime = 2s;
constexpr Seconds turnOver = 0.4s;
constexpr Seconds shrink = 0.1s;
constexpr Seconds afterReveal = 3s;
constexpr Seconds topSlides = 0.35s;

// How far left and right the pictures under `node` reach, in the screen's points.
void reach(const Node& node, double& left, double& right) {
    for (const auto& child : node.children()) {
        const Rect box = child->screenBox();
        // An empty box would drag the bounds to a spot where nothing is drawn; its children are
        // searched all the same.
        if (!box.empty()) {
            left = std::min(left, box.left());
            right = std::max(right, box.right());
        }
        reach(*child, left, right);
    }
}

// The width that an animation's pictures span as it rests, in its own points.
double restingWidth(const Armature& armature) {
    // Starting the wrong way round lets the first box set both ends. With no picture at all, right
    // stays below left and the width is 0.
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    reach(armature, left, right);
    if (right <= left) return 0;
    return armature.toLocal({right, 0}).x - armature.toLocal({left, 0}).x;
}

}  // namespace

JarAward JarAward::parse(const Json& json) {
    const int type = json["type"].integer();
    if (type != WIN_BET && type != WIN_EXIT) throw JsonError("a jar holds something unknown");
    return {type, parseAmount(json["betNum"]), parseAmount(json["winBetNum"])};
}

JarOutcome JarOutcome::parse(const Json& result) {
    return {result["winAwards"].map(JarAward::parse),
            result["awards"].map([](const Json& award) { return parseAmount(award["betNum"]); }),
            parseAmount(result["winTotleBet"])};
}

Coins JarOutcome::score() const {
    Coins sum = 0;
    for (const JarAward& award : winAwards) sum += award.winBetNum;
    return sum;
}

int JarOutcome::picks() const {
    int picks = 0;
    // The count goes up before the type is looked at, so the exit is itself a pick: types 1, 1, 2,
    // 1 give 3. Without an exit the result is the list's length or 14, whichever is less, and an
    // empty list gives 0.
    while (picks < std::ssize(winAwards) && picks < totalRounds)
        if (winAwards[picks++].type == WIN_EXIT) break;
    return picks;
}

TokenGame::TokenGame(JarOutcome outcome)
    : FeatureScreen(Beneath::live),
      outcome_(std::move(outcome)),
      layout_(addChild<Layout>(0, "theme1014_minigame")),
      jars_(layout_.node("bg_img")),
      nextPickLabel_(layout_.label("picklabel")),
      winlabel_(layout_.label("win_label")),
      count_(*this, [this](Coins shown) { showAmount(winlabel_, shown); }) {
    layout_.setScale(1.01);
    Node& top = layout_.node("ui_top");
    const Vec2 place = top.position();
    // The top bar starts its own height above its place and slides down; the constructor does not
    // wait for it.
    top.setPosition(place + Vec2{0, top.size().height});
    top.tween().moveTo(place, topSlides);

    // The pool runs the width of the screen: its water is stretched across until what it draws spans it.
    Node& pool = layout_.node("waterlayer");
    Armature& waves = pool.addChild<Armature>(0, water.name, Vec2{screenCenter().x, 70});
    // The width is measured while the scale is still untouched: waves that span 600 on a screen of
    // 960 are stretched by 1.6. A width of 0 would be divided by, so such waves keep their scale.
    if (const double width = restingWidth(waves); width > 0) waves.setScale({screenSize().width / width, 1});
    waves.play(water.movement);

    std::vector<Node*> jars;
    for (int jar = 1; jar <= totalRounds; ++jar) jars.push_back(&layout_.node(fmt::format("jar_{}", jar)));
    board_ = &jars_.addChild<TokenBoard>(5, std::move(jars), opening);
    board_->onPicked = [](int) { musicPlay().playThemeSound("bonus_fp", 2s); };
    count_.set(0);
}

Task TokenGame::play() {
    const TokenBoard::Show show = [this](int jar, int entry) { return readCurReward(jar, entry); };
    co_await board_->play(outcome_.picks(), show);

    musicPlay().playThemeSound("bonus_fp", 2s);
    const TokenBoard::Turn turn = [this](int jar, std::optional<int> entry) { return turnJar(jar, entry); };
    board_->turnOthers(static_cast<int>(outcome_.awards.size()), turn);
    co_await wait(afterReveal);
}

// The jar has opened: its starting value grows there, and a second later turns into what it wins.
Task TokenGame::readCurReward(int jar, int entry) {
    const JarAward& award = outcome_.winAwards[entry];
    const bool exit = award.type == WIN_EXIT;
    const Vec2 place = board_->place(jar);
    if (exit) jars_.addChild<Sprite>(0, "1014_game_material_end.png", place).setName("jar_exit");
    Label& value = addValue(jar, award.betNum);
    value.setScale(0);
    // The growth is not awaited, so it runs within the second's wait, and the full-sized starting
    // value stands for about 0.8 s.
    value.tween().scaleTo(1, valueGrows);
    co_await wait(toFinalValue);

    Armature& glitter = jars_.addChild<Armature>(2, sparkle.name, place + sparkle.offset);
    glitter.play(sparkle.movement);
    value.setText(std::to_string(award.winBetNum));
    // The exit counts to the server's total instead of adding its own win, so the last figure is
    // the one that Machine::readBonus returned. Any other jar adds: from 300, a win of 200 counts
    // to 500.
    const Coins target = exit ? outcome_.winTotleBet : count_.value() + award.winBetNum;
    co_await count_.countTo(target, countTime, gameFrameRate);
    glitter.removeFromParent();
    // The label names the pick to come, and entries count from 0: entry 0 brings up 2X. After the
    // last pick it is left alone.
    if (!exit && entry + 1 < outcome_.picks()) nextPickLabel_.setText(fmt::format("{}X", entry + 2));
}

// It turns its back, shrinks away, and leaves in grey what it held.
Task TokenGame::turnJar(int jar, std::optional<int> entry) {
    Node& token = board_->token(jar);
    const Vec2 scale = token.scale();
    // Taking x through 0 to its negative mirrors the jar, which looks like a turn. Working from
    // the jar's own scale keeps the size that the layout gave it.
    co_await token.tween().scaleTo(Vec2{-scale.x, scale.y}, turnOver).scaleTo(0, shrink);
    token.setVisible(false);
    // More jars may be left than values; a jar without one just disappears.
    if (!entry) co_return;
    Label& value = addValue(jar, outcome_.awards[*entry]);
    greyOut(value).setScale(0);
    value.tween().scaleTo(1, valueGrows);
}

Label& TokenGame::addValue(int jar, Coins value) {
    Label& label = jars_.addChild<GlyphLabel>(1, std::to_string(value), jarDigits.image, jarDigits.cell);
    label.setName("jar_value").setPosition(board_->place(jar));
    return label;
}

}  // namespace glim::theme1014
