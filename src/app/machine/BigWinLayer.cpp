/*
 * Plays the show for a big win: a delay, a fanfare, the title with its count-up, and the jump of
 * the score into the win bar. A touch cancels that course and puts quickStop() in its place, which
 * catches up on what was skipped and ends in the same jump(). That is where the win is landed, the
 * end announced and the layer removed. The score stands on the host's overlay and not in this
 * layer, so it has to be taken away separately.
 */
#include "app/machine/BigWinLayer.h"

#include "app/machine/FeaturePopup.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace {

constexpr Seconds fanfare = 3s;
constexpr Seconds haltLead = 0.5s;  // from a touch to the jump

}  // namespace

BigWinLayer::BigWinLayer(MachineHost& host, const BigWinStyle& style, BigWin win)
    : host_(host),
      style_(style),
      win_(win),
      count_(*this,
             [this](Coins shown) {
                 score_->setText(style_.plainDigits ? std::to_string(shown) : atlasText(shown));
             }),
      mayHalt_(style.haltable) {}

BigWinLayer::~BigWinLayer() {
    // The score is not a child of this layer and would stay on the overlay if the layer went
    // before the jump had ended.
    dismiss(score_);
}

Task BigWinLayer::run() {
    if (locksButtons() == BigWinStyle::LocksButtons::atOnce) host_.hud().disableAllButtons();
    co_await wait(win_.delay);
    // From here on a touch may halt the show; before this, only in styles that allow it in the
    // lead-in.
    begun_ = true;
    co_await prelude();
    showResult();
    if (!style_.silent) musicPlay().playBgwEft();
    host_.counters().winbar().playBigWinEffect(win_.size == BigWinClass::mega);
    co_await wait(fanfare);

    showTitle(false);
    const Task title = titleCourse_ = playTitle();
    if (style_.titleLeads) co_await wait(title_->duration(movements().appear));
    // The counter writes to score_, so showTitle() has to come first. A win of 1,000 starts its
    // count at 660.
    count_.set(win_.score * 66 / 100);
    const Job counted = count_.countTo(win_.score, style_.countTime);
    // A fixed hold ignores both loops and count. Otherwise the first to end leads to the jump: the
    // title's loops or, where the style sets jumpAfterCount, the count, each with its own pause.
    if (style_.hold) {
        co_await wait(*style_.hold);
    } else {
        const Task looped = afterLoops(title);
        const Task shown = style_.jumpAfterCount ? afterCount(counted) : Task();
        // Without jumpAfterCount, `shown` is an empty task and not active from the start, so the
        // setting is tested again here. Otherwise the wait would end at once.
        co_await waitUntil([&] { return !looped.active() || (style_.jumpAfterCount && !shown.active()); });
    }
    // Cleared before the jump, so that a late touch cannot start a second one.
    mayHalt_ = false;
    co_await jump();
}

Task BigWinLayer::afterLoops(Task title) {
    co_await title;
    co_await wait(style_.afterLoops);
}

Task BigWinLayer::afterCount(Job counted) {
    co_await counted;
    co_await wait(*style_.jumpAfterCount);
}

void BigWinLayer::haltBigWin() {
    // The exchange lets only one call through, so further touches cannot restart the quick stop.
    if (!std::exchange(mayHalt_, false) || !(begun_ || style_.haltsInLeadIn)) return;
    // The running course has to end first, or it would go on to a jump of its own.
    show_.cancel();
    show_ = quickStop();
}

Task BigWinLayer::quickStop() {
    halted_ = true;
    musicPlay().stopBgwEft();
    showResult();
    host_.counters().finish();
    host_.counters().rebuildWinBar();
    // Hidden unless the style defers the result; jump() shows the bar again in either case.
    host_.counters().winbar().setVisible(style_.defersResult);

    // Taking away the clip and the score makes the next test find no title, so that both are built
    // anew.
    if (title_ && style_.haltRebuildsTitle) {
        title_->parent()->removeFromParent();  // its clip, with the plate
        dismiss(score_);
    }
    // Also true when the touch came before the title was shown, in the delay or during the
    // fanfare.
    if (!title_) {
        showTitle(true);
        titleCourse_ = playTitle();
    }
    if (style_.titleLeads || style_.haltSendsTitleOff) sendTitleOff();
    // A touch before the count-up has shown the win meets the count-up's own jump, in the lead-in too, where
    // it opens the window and so starts the count.
    const bool counting = count_.value() < win_.score;
    // Has to follow the reading of `counting`, which would otherwise always be false. Halted at
    // 700 of 1,000, the show waits jumpAfterCount if that is set; halted at 1,000, it waits the
    // 0.5 s of haltLead.
    count_.set(win_.score);
    if (style_.haltScale || style_.scoreGrowth > 0s || style_.scoreFadeIn > 0s) {
        // Stops an entrance half way, and the full opacity keeps a score that was still fading in
        // from staying pale.
        score_->stopAll();
        score_->setOpacity(255);
        if (style_.haltScale) score_->setScale(*style_.haltScale);
    }
    // Named first: GCC 12 evaluates both arms of a conditional inside a co_await.
    const Seconds lead = counting ? style_.jumpAfterCount.value_or(haltLead) : haltLead;
    co_await wait(lead);
    co_await jump();
}

// A result that it shows turns the side buttons on as any does, but the free spins' total leaves them to the
// end pop-up.
void BigWinLayer::showResult() {
    // Both the normal course and a quick stop come through here. The exchange empties the field,
    // so the result is handed over once at most.
    if (const auto result = std::exchange(win_.deferred, {})) {
        host_.counters().showResultEarned(*result);
        if (win_.origin != BigWin::Origin::freeSpins) host_.onResultShown();
    }
    host_.counters().piles().hide();
}

void BigWinLayer::dim() {
    // Also called when a halt rebuilds the title. The backdrop is outside the clip and still
    // there, so a second one would darken the scene twice.
    if (backdrop_ || style_.backdropOpacity == 0) return;
    backdrop_ =
        addChild<Sprite>(-1, "blackbg.png", screenCenter()).setScale(1.5).setOpacity(style_.backdropOpacity);
}

void BigWinLayer::showTitle(bool halted) {
    // A bonus game's show that opens by itself stands where the theme puts it; one that a touch opens early
    // stays where the machine's own shows stand.
    if (const auto& stand = style_.afterBonus; stand && win_.origin == BigWin::Origin::bonus && !halted)
        moveTo(stand->onScene ? host_.overlay() : *parent(), stand->depth);
    if (locksButtons() == BigWinStyle::LocksButtons::withTitle) host_.hud().disableAllButtons();
    dim();
    const Size window = style_.clip.value_or(screenSize());
    // By default the window is centred: 400 by 300 around a centre of (480, 320) has its corner at
    // (280, 170).
    const Vec2 corner = style_.clipCorner.value_or(screenCenter() - window.center());
    Node& clip = addChild<RectClip>(SlotZorder::bigWinDepth, Rect{corner, window});
    const std::string& own = movements().animation;
    title_ =
        clip.addChild<Armature>(0, own.empty() ? style_.animation : own, screenCenter() + style_.titleOffset);

    // The style gives the place as factors of the screen's centre: (1, 0.5) with a centre at (480,
    // 320) is (480, 160).
    const Vec2 scorePlace{screenCenter().x * style_.scorePlace.x, screenCenter().y * style_.scorePlace.y};
    if (!style_.scorePlate.empty()) {
        plate_ = clip.addChild<Sprite>(1, style_.scorePlate, scorePlace);
        plate_->setName("score_plate");
    }
    // Kept out of the clip, which would cut the score off on its way to the win bar.
    score_ =
        host_.overlay().addChild<GlyphLabel>(style_.scoreDepth, "", style_.digits.image, style_.digits.cell);
    score_->setName("bigwinNum")
        .setScale(style_.scoreScale)
        .setTint(style_.scoreTint)
        .setPosition(scorePlace);
    if (style_.scoreGrowth > 0s) score_->setScale(0).tween().scaleTo(style_.scoreScale, style_.scoreGrowth);
    if (style_.scoreFadeIn > 0s) {
        score_->setOpacity(0);
        Tween entrance = score_->tween();
        entrance.fadeIn(style_.scoreFadeIn);
        // The pulses queue up behind the fade, one second each.
        for (const double scale : style_.scorePulse) entrance.scaleTo(scale, 1s);
    }
    onTitle(*title_, *score_, halted);
}

// Ends after the title's loops, and leaves it looping; or, where it runs its course, once it has gone.
Task BigWinLayer::playTitle() {
    // With titleCycles this never ends by itself, so the wait in run() then needs a hold or
    // jumpAfterCount to get to the jump.
    do {
        if (!movements().appear.empty()) co_await title_->play(movements().appear);
        co_await title_->play(movements().loop, style_.loops);
        if (titleToItsEnd() && !movements().disappear.empty()) co_await title_->play(movements().disappear);
    } while (style_.titleCycles);
}

void BigWinLayer::sendTitleOff() {
    const std::string& disappear = movements().disappear;
    // A title that is already leaving is not started again, since both quickStop() and jump() may
    // send it off.
    if (!disappear.empty() && title_->playing() != disappear) titleOff_ = title_->play(disappear);
}

Task BigWinLayer::jump() {
    if (!titleToItsEnd()) sendTitleOff();
    if (style_.titleFadeOut > 0s && title_ && !halted_) title_->tween().fadeOut(style_.titleFadeOut);
    if (plate_) plate_->tween().fadeOut(0.3s);
    // Ends a growth or pulse still running, which would pull at the scale against the jump.
    score_->stopAll();
    score_->setOpacity(255);
    if (style_.jumpDepth) score_->setDepth(*style_.jumpDepth);
    // The whole flight is awaited, so that the win bar takes the amount only when the score has
    // arrived.
    co_await score_->tween()
        .scaleTo(style_.jumpScale, 0.4s)
        .moveTo({screenCenter().x, 50}, 0.4s)
        .with()
        .scaleTo(style_.landingScale, 0.4s);

    host_.counters().landScore(win_.score);
    host_.counters().winbar().setVisible(true);
    host_.counters().winbar().playNormalWinEffect();
    score_->removeFromParent();
    // Where the title runs its course, `landed` waits for it; the event still comes before the
    // fade and the removal.
    if (style_.titleRunsItsCourse) co_await titleCourse_;
    landed.raise();
    // Removing the layer takes the title with it, so styles that end with the title wait here for
    // its exit.
    if (style_.endsWithTitle && titleOff_.active()) co_await titleOff_;
    if (style_.fadeOut > 0s) co_await tween().fadeOut(style_.fadeOut);
    removeFromParent();
}

}  // namespace glim
