/*
 * Plays the shell bonus, whose outcome is fixed before the first tap: a tap decides which shell
 * opens, and the award comes from the server's list. play() covers the screen with bubbles, builds
 * stage 1 behind them, and goes on to stage 2 if the third pink pearl comes before a black one.
 * stage_ holds the shells, the pick and the placing for the current stage, and winNum_ is the
 * running total over both. Taps go through onShellTouched(), and the shells left over through
 * showStageLeft(); both use openShell(). After a big win Machine also calls bubbleAway() before it
 * removes the layer.
 */
#include "app/theme1004/ShellGame.h"

#include <ranges>

#include "app/machine/ReelView.h"
#include "app/machine/SpinReply.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1004/Descriptor.h"
#include "platform/scene/Particles.h"

namespace glim::theme1004 {
namespace {

constexpr std::string_view effectFile = "1004_extract_anim";
constexpr int pinksToStage2 = 3;
constexpr double shellLift = 20;  // as a shell opens
constexpr double labelDrop = 50;  // from a shell's centre to its value
constexpr double labelScale = 0.4;
constexpr Vec2 revealOffset{4, -4};
constexpr Vec2 revealedAwardPlace{130, 90};  // in the shell, in both stages
constexpr Seconds bubblesCover = 1s;         // until the screen behind them can change
constexpr Seconds markerDelay = 0.5s;
constexpr Seconds beforeStage2 = 3s;  // from the third pink pearl's tap to the reveal
constexpr Seconds afterLastReveal = 2.5s;

std::string_view awardImage(int type) {
    switch (type) {
        case WIN_BOTTLE_1004: return "1004_extract_pearl_pink.png";
        case WIN_END_1004: return "1004_extract_pearl_black.png";
        case WIN_DOUBLE: return "1004_extract_sapphire.png";
        default: return "1004_extract_pearl_white.png";
    }
}

// The awards that the player may take in stage 1: up to the black pearl or the third pink one.
int stage1Picks(const std::vector<ShellAward>& awards) {
    // The pick that ends the stage is counted too. Pink, white, pink, black, pink gives 4, as the
    // black pearl ends it; pink, white, pink, pink also gives 4, as the third pink does. With
    // neither ending, the whole list may be taken.
    int pinks = 0;
    for (int pick = 0; pick < std::ssize(awards); ++pick) {
        pinks += awards[pick].type == WIN_BOTTLE_1004;
        if (awards[pick].type == WIN_END_1004 || pinks == pinksToStage2) return pick + 1;
    }
    return static_cast<int>(awards.size());
}

bool reachesStage2(const std::vector<ShellAward>& awards) {
    // Just the awards that can be taken count. Pink, pink, black, pink stops after three picks
    // with two pinks, so the last pearl does not open stage 2.
    const auto picks = awards | std::views::take(stage1Picks(awards));
    return std::ranges::count(picks, WIN_BOTTLE_1004, &ShellAward::type) == pinksToStage2;
}

std::vector<ShellAward> parseAwards(const Json& list) {
    return list.map(ShellAward::parse);
}

}  // namespace

ShellAward ShellAward::parse(const Json& json) {
    const int type = json["type"].integer();
    // Checked here because awardImage() draws whatever it does not know as a white pearl. The
    // exception leaves ShellOutcome::parse() as well, so no partly read outcome comes out of it.
    if (type < WIN_BET_1004 || type > WIN_DOUBLE) throw JsonError("a shell holds something unknown");
    return {type, parseAmount(json["bet"])};
}

ShellOutcome ShellOutcome::parse(const Json& result) {
    // The order has to match the fields of ShellOutcome. The first four are lists of one type, so
    // two of them swapped would still compile. The "win" lists are what taps receive, the "sa"
    // lists what unopened shells show afterwards.
    return {parseAwards(result["winStage1s"]), parseAwards(result["saStage1s"]),
            parseAwards(result["winStage2s"]), parseAwards(result["saStage2s"]),
            parseAmount(result["totalWin"])};
}

// The bubbles are added to the layer itself and the rest of the picture to content_, so the
// picture can be hidden while bubbles still rise over it. content_ stays empty until play() fills
// it.
BonusGameLayer::BonusGameLayer(ShellOutcome outcome)
    : FeatureScreen(Beneath::live), outcome_(std::move(outcome)), content_(addChild<Node>(0)) {}

Task BonusGameLayer::play() {
    musicPlay().playThemeSound("qipao", 2s);
    // Not awaited: the bubbles go on rising at depth 10 while the stage is built under them a
    // second later.
    bubbles(10);
    co_await wait(bubblesCover);
    initSelf();
    co_await playStage1();
    if (reachesStage2(outcome_.winStage1s)) co_await playStage2();
    co_await wait(afterLastReveal);
}

Task BonusGameLayer::bubbleAway() {
    musicPlay().playThemeSound("qipao", 2s);
    after(bubblesCover, [this] { content_.setVisible(false); });
    // Awaited to the end, because Machine removes the layer as soon as this returns.
    co_await bubbles(30);
}

Task BonusGameLayer::bubbles(int depth) {
    Armature& rise = addChild<Armature>(depth, effectFile, screenCenter());
    co_await rise.play("1004_extract_anim_in");
    rise.removeFromParent();
}

void BonusGameLayer::initSelf() {
    const Vec2 center = screenCenter();
    content_.addChild<Sprite>(0, "1004_bg.jpg", center);
    // The qualifier is needed: inside the class a plain play finds the member function and hides
    // the free one.
    glim::play({"1004_bg", "1004_bg_frame"}, content_, center + Vec2{0, 25}, 1);
    content_.addChild<Sprite>(2, "1004_extract_bg.jpg", center + Vec2{0, 25});
    initStage1();
    musicPlay().playBonusMusic();
}

void BonusGameLayer::initStage1() {
    const Vec2 center = screenCenter();
    // A fresh value also empties arrSp, so the shells are added after this.
    stage_ = {.openingOffset = revealOffset, .awardPlace = {130, 90}, .awardScale = 1.7};
    std::vector<Rect> areas;
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 5; ++col) {
            // Columns stand at -350, -170, 10, 190 and 370 from the centre, rows at 200, 50 and
            // -100. Row 2, column 3 is at (10, 50), with tag 8 and index 7.
            const Vec2 place = center + Vec2{-350 + 180.0 * (col - 1), 200 - 150.0 * (row - 1)};
            Sprite& shell = content_.addChild<Sprite>(5, "1004_extract_shell_close.png", place);
            shell.setScale(0.5).setTag(5 * (row - 1) + col);
            // The shell is drawn at half scale, so its touch area is half of its image's size too.
            // The two have to change together.
            const Size size{shell.size().width / 2, shell.size().height / 2};
            areas.push_back({place - size.center(), size});
            stage_.arrSp.push_back(&shell);
        }
    }
    stage_.pick = &content_.addChild<ScriptedPick>(20, areas, ScriptedPick::Release::inside);

    title_ = content_.addChild<Sprite>(6, "1004_extract_title1.png", center + Vec2{0, 270});
    Sprite& caption = content_.addChild<Sprite>(6, "1004_extract_info_win.png", center + Vec2{60, -250});
    stage1WinBetLabel_ = caption.addChild<GlyphLabel>(0, "0", shellDigits.image, shellDigits.cell);
    stage1WinBetLabel_->setName("stage1WinBetLabel").setPosition({100, 30}).setScale(labelScale);

    infoPanel_ = content_.addChild<Sprite>(6, "1004_extract_info_bg.png", center + Vec2{-100, -260});
    // Each marker is a grey pearl with a hidden pink one on top, at x 20, 53 and 86. Lighting it
    // means showing the pink one.
    for (int k = 0; k < pinksToStage2; ++k) {
        const Vec2 place{20.0 + 33 * k, 40};
        Sprite& grey = infoPanel_->addChild<Sprite>(0, "1004_extract_pearl_pink_black.png", place);
        Sprite& pink = infoPanel_->addChild<Sprite>(1, "1004_extract_pearl_pink.png", place);
        grey.setScale(0.75);
        pink.setScale(0.75).setVisible(false);
        arrZhenZhu.emplace_back(grey);
        arrZhenZhu_.emplace_back(pink);
    }
    infoPanel_->addChild<Sprite>(0, "1004_extract_info_text1.png", Vec2{55, 18});
}

Task BonusGameLayer::playStage1() {
    const std::vector<ShellAward>& awards = outcome_.winStage1s;
    const ScriptedPick::Reveal open = [this, &awards](int item, int entry) {
        onShellTouched(*stage_.arrSp[item], awards[entry]);
        // An empty task lets the pick take the next tap without waiting for this shell to open.
        // The entry counts the taps, so the first tap gets awards[0] whichever shell it hits.
        return Task();
    };
    co_await stage_.pick->play(stage1Picks(awards), open);
    // The third pink pearl lights its marker, which shows a while before the shells open.
    if (reachesStage2(awards)) {
        co_await wait(beforeStage2);
    } else {
        // The last shell tapped has to be open before the grey ones join it.
        co_await lastOpening_;
    }
    co_await showStageLeft(outcome_.saStage1s);
}

// Each tap takes its award at once, even while earlier shells are still opening.
void BonusGameLayer::onShellTouched(Sprite& shell, ShellAward award) {
    const bool doubles = award.type == WIN_DOUBLE;
    // A doubling adds the total so far, so 300 becomes 600 and 0 stays 0. It is read before
    // updateWinBet() changes the total.
    const Coins amount = doubles ? winNum_ : award.bet;
    if (award.type == WIN_BOTTLE_1004) after(markerDelay, [this] { playZhenZhuAni(); });
    updateWinBet(winNum_ + amount);
    betNumArray_.emplace_back(palyBetNum(shell, doubles ? ":2" : std::to_string(amount)));
    // Kept rather than awaited here; the stage waits later for the opening that was stored last.
    lastOpening_ = openShell(shell, award, stage_.openingOffset, false);
    musicPlay().playThemeSound("bonus_fp", 2s);
}

// The first marker from the left that is not yet lit; there are none in stage 2.
void BonusGameLayer::playZhenZhuAni() {
    // Handles are tested before use, and a pink pearl counts as unlit while it is hidden. Showing
    // it below makes the next call move on to the next marker.
    const auto unlit = std::ranges::find_if(
        arrZhenZhu_, [](const Handle<Sprite>& pink) { return pink && !pink->visible(); });
    if (unlit == arrZhenZhu_.end()) return;
    Sprite& pink = **unlit;
    pink.setVisible(true);
    const Particles::Emitter stars{.image = "ui_sparkle.png",
                                   .capacity = 40,
                                   .perSecond = 30,
                                   .life = {0.8, 0.3},
                                   .startSize = {22, 8},
                                   .endSize = {0, 0},
                                   .speed = {60, 30},
                                   .heading = {90, 180},
                                   .gravity = {0, -40}};
    Node& burst = infoPanel_->addChild<Particles>(2, stars).setPosition(pink.position()).setScale(0.5);
    burst.tween().wait(3s).remove();
}

Task BonusGameLayer::openShell(Sprite& shell, ShellAward award, Vec2 offset, bool greyed) {
    // Taken before the shell is lifted, as the value's place is measured from here. The award
    // comes by value because the coroutine runs on after its caller has returned.
    const Vec2 center = shell.position();
    Armature& opening = content_.addChild<Armature>(7, effectFile, center + offset);
    opening.setScale(stage_.openingScale);
    co_await opening.play("1004_extract_effect_item_actve");
    opening.removeFromParent();

    shell.setImage("1004_extract_shell_open.png");
    shell.moveBy({0, shellLift});
    const Vec2 place = greyed ? revealedAwardPlace : stage_.awardPlace;
    Sprite& picture = shell.addChild<Sprite>(1, std::string(awardImage(award.type)), place);
    picture.setScale(stage_.awardScale);
    // A tapped shell is finished here, since onShellTouched() has already put up its value.
    if (!greyed) co_return;
    greyOut(picture);
    const bool doubles = inStage2_ && award.type == WIN_DOUBLE;
    Label& value = palyBetNum(shell, doubles ? ":2" : std::to_string(award.bet));
    // palyBetNum() measures from the shell, which by now is 20 higher. For a shell that stood at
    // 50 it gives 20, and this puts the value back at 0, level with those of the tapped shells.
    value.setPosition(center - Vec2{0, labelDrop});
    greyOut(value);
    // Noted so that playStage2() can clear the values of stage 1. Those of the grey shells in
    // stage 2 stay until the layer goes.
    if (!inStage2_) betNumArray_.emplace_back(value);
}

// The shells left closed are paired with the list in order; as many open as both provide, all at once.
Task BonusGameLayer::showStageLeft(const std::vector<ShellAward>& left) {
    const std::vector<int> closed = stage_.pick->rest();
    // With 15 shells and 6 taken, 9 are closed; a list of 11 then opens 9, and a list of 4 opens 4
    // and leaves 5 shut.
    const std::size_t pairs = std::min(closed.size(), left.size());
    if (pairs == 0) co_return;
    musicPlay().playThemeSound("bonus_fp", 2s);
    Task last;
    for (std::size_t i = 0; i < pairs; ++i)
        last = openShell(*stage_.arrSp[closed[i]], left[i], revealOffset, true);
    // The openings start together and play the same animation, so waiting for the last one stands
    // for them all.
    co_await last;
}

Task BonusGameLayer::playStage2() {
    musicPlay().playThemeSound("qipao", 2s);
    bubbles(10);
    co_await wait(bubblesCover);
    initStage2();
    // The exchange leaves the member empty, ready for stage 2, while the old labels are dismissed.
    for (const auto& label : std::exchange(betNumArray_, {})) dismiss(label);
    // Without an award the second stage is still shown, but there is no pick, and play() goes on
    // to its closing wait.
    if (outcome_.winStage2s.empty()) co_return;

    const ShellAward award = outcome_.winStage2s.front();
    const ScriptedPick::Reveal open = [this, award](int item, int) {
        onShellTouched(*stage_.arrSp[item], award);
        return Task();
    };
    // One pick, so whichever of the three shells is touched gets the first award of the list.
    co_await stage_.pick->play(1, open);
    co_await lastOpening_;
    co_await showStageLeft(outcome_.saStage2s);
}

void BonusGameLayer::initStage2() {
    const Vec2 center = screenCenter();
    // The old shells and their pick have to go before stage_ is replaced below, which drops the
    // pointers to them.
    for (Sprite* shell : stage_.arrSp) shell->removeFromParent();
    stage_.pick->removeFromParent();
    for (const auto& marker : arrZhenZhu) dismiss(marker);
    for (const auto& marker : arrZhenZhu_) dismiss(marker);
    arrZhenZhu.clear();
    arrZhenZhu_.clear();

    // From here openShell() labels a grey doubling ":2" instead of with its amount.
    inStage2_ = true;
    title_->setImage("1004_extract_title2.png");
    infoPanel_->addChild<Sprite>(1, "1004_extract_sapphire.png", Vec2{55, 50}).setScale(0.75);
    stage_ = {.openingScale = 2, .openingOffset = {8, -28}, .awardPlace = {130, 80}};
    std::vector<Rect> areas;
    for (int k = 1; k <= 3; ++k) {
        // The shells stand at -250, 0 and 250 from the centre. They are drawn at full scale, so
        // the touch areas below take the whole image size.
        const Vec2 place = center + Vec2{-250 + 250.0 * (k - 1), 20};
        Sprite& shell = content_.addChild<Sprite>(7, "1004_extract_shell_close.png", place);
        shell.setTag(k);
        areas.push_back({place - shell.size().center(), shell.size()});
        stage_.arrSp.push_back(&shell);
    }
    stage_.pick = &content_.addChild<ScriptedPick>(20, areas, ScriptedPick::Release::inside);
}

Label& BonusGameLayer::palyBetNum(Sprite& shell, const std::string& text) {
    // The label belongs to content_ and not to the shell, so it does not rise with the shell, and
    // at depth 10 it lies over the opening animation at 7.
    Label& label = content_.addChild<GlyphLabel>(10, text, shellDigits.image, shellDigits.cell);
    label.setName("shell_value").setPosition(shell.position() - Vec2{0, labelDrop}).setScale(labelScale);
    return label;
}

// A plain number, at once: no separators and no count-up.
void BonusGameLayer::updateWinBet(Coins amount) {
    winNum_ = amount;
    stage1WinBetLabel_->setText(std::to_string(amount));
}

}  // namespace glim::theme1004
